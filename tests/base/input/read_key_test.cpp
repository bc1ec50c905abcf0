/*
 * Follows keys on their way to the game, and checks the notation that writes them as text.
 * `read_key` uses up pending keymap text first, then looks for the longest macro trigger among the
 * waiting keys, and hands out the result one key at a time. Flags such as `key_raw` and a
 * requested flush are set beforehand and take effect in the next read.
 */
#include "base/input/read_key.h"

#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/macros.h"
#include "base/options.h"
#include "base/program_state.h"
#include "base/terminal/text_output.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

class Keys : public Terminal {
protected:
    /// What the game reads when some keys arrive together, and nothing after them.
    std::string read_after(std::string_view keys) {
        for (const char key : keys) term_enqueue_key(key);
        // The '$' is typed at the terminal and not queued with the rest, so it still ends the loop
        // when a flush has dropped the queue.
        type("$");
        std::string read;
        for (char key = read_key(); key != '$'; key = read_key()) read += key;
        return read;
    }
};

TEST_F(Keys, LongestTriggerThatWasTypedWins) {
    macro_set("ab", "short");
    macro_set("abcd", "long");
    EXPECT_EQ(read_after("abcd"), "long");
    EXPECT_EQ(read_after("abcx"), "shortcx");
    EXPECT_EQ(read_after("axab!"), "axshort!");
    EXPECT_EQ(terminal.milliseconds_delayed, 0);

    // "ab" might still grow into "abcd", so the reader waits for more keys before it settles for
    // the short trigger.
    EXPECT_EQ(read_after("ab"), "short");
    EXPECT_EQ(terminal.milliseconds_delayed, 450);
}

TEST_F(Keys, MacroDoesNotExpandInsideAMacro) {
    macro_set("a", "old");
    macro_set("a", "ba");
    EXPECT_EQ(read_after("aa"), "baba");
}

TEST_F(Keys, SpecialKeyIsSwallowedUnlessAMacroClaimsIt) {
    macro_set("\037x48\r", "8");
    // The second sequence has no macro and vanishes up to its '\r'; '\035' vanishes too, and the
    // backquote becomes an escape.
    EXPECT_EQ(read_after("\037x48\r\037x50\ra\035`"), "8a\033");

    key_raw = true;
    // `key_raw` holds for one key: the second backquote is an escape again.
    EXPECT_EQ(read_after("``"), "`\033");
}

TEST_F(Keys, FullMacroTableRefusesOnlyNewTriggers) {
    for (int i = 0; i < most_macros; ++i) macro_set(std::to_string(i), "x");
    EXPECT_EQ(macro_set("new", "x"), call_result::refused);
    EXPECT_EQ(macro_set("17", "y"), call_result::ok);
    EXPECT_EQ(macro_index_of("17"), 17);
}

TEST_F(Keys, FlushDropsWhatWasTypedAheadAndTheKeymapText) {
    keymap_pending = "km";
    EXPECT_EQ(read_key(), 'k');
    // The flush is only noted here and done by the next read, so it also drops "ahead", queued
    // after the request, and the "m" left of the keymap.
    input_flush_request();
    EXPECT_EQ(read_after("ahead"), "");
}

TEST_F(Keys, OnlyWaitingRefreshesAndItRefreshesTheWindowInUse) {
    memory_terminal sub_window(1);
    const scoped_term on_sub_window(&sub_window.window);
    put_text_at("x", 0, 0);
    saved_since_last_key = true;

    EXPECT_FALSE(poll_key());
    EXPECT_NE(sub_window.window.shown.at(0, 0).look.symbol, 'x');
    EXPECT_TRUE(saved_since_last_key);

    type("k");
    EXPECT_EQ(read_key(), 'k');
    EXPECT_EQ(sub_window.window.shown.at(0, 0).look.symbol, 'x');
    EXPECT_EQ(current_term, &sub_window.window);
    EXPECT_FALSE(saved_since_last_key);
}

TEST(Keymaps, DirectionIsTheLastDigitInTheActiveKeyset) {
    // In "09;4" the last digit is 4, which means west; the keymap counts only once the roguelike
    // keys are switched on.
    keymap_set(keyset::roguelike, '\xE4', "09;4");
    keymap_set(keyset::roguelike, 'q', "q");
    EXPECT_EQ(keymap_direction_of_key('\xE4'), direction::none);
    options.rogue_like_commands = true;
    EXPECT_EQ(keymap_direction_of_key('\xE4'), direction::west);
    EXPECT_EQ(keymap_direction_of_key('q'), direction::none);
}

TEST(KeyNotation, ReadsEveryFormAndSurvivesBrokenOnes) {
    EXPECT_EQ(text_to_keys(R"(^a\x1b\e\033\s\^)"), "\001\033\033\033 ^");
    // A broken or unknown escape yields no key, and a zero code ends the text, so the 'b' behind
    // it is lost.
    for (const char* text : {"a\\", "a^", "a\\x4", "a\\03", "\\qa", "a\\x00b"}) {
        EXPECT_EQ(text_to_keys(text), "a") << text;
    }
}

TEST(KeyNotation, EveryKeyComesBackFromItsNotation) {
    EXPECT_EQ(keys_to_text("\037 a\r\xFE\177"), R"(^_\sa\r\xFE\x7F)");
    std::string all_keys;
    // Starts at 1, as a zero would end the text.
    for (int code = 1; code < key::count; ++code) all_keys += static_cast<char>(code);
    EXPECT_EQ(text_to_keys(keys_to_text(all_keys)), all_keys);
}

}  // namespace
}  // namespace duskmoor
