/*
 * Drives the editors for colours, looks, macros and keymaps by key presses, as a player would.
 * Most tests change a setting, dump it to a preference file, wipe or reset it, and load the file
 * again to see that the same setting returns. press() stays inside a menu, while play() is used
 * with keys that end back in the game. The last test turns to file names that leave the preference
 * directory and to writes that fail.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/terminal/palette.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "files/file_stem.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

class Editors : public Game {
protected:
    Editors() { start_as_warrior(); }
};

TEST_F(Editors, ColoursWrapAndLoadBackAsDumped) {
    // Stepping back from colour 0 wraps to 255 and lowering red from 0 wraps to 0xff, while two
    // steps up bring green to 2.
    press("&3NRgg");
    EXPECT_EQ(screen_row(10), "     Color = 255, Name = undefined");
    EXPECT_EQ(screen_row(12), "     K = 0x00 / R,G,B = 0xff,0x02,0x00");
    // Two steps forward wrap from 255 through 0 to colour 1, where K is raised to 1 and blue
    // lowered from 0xFF to 0xFE before the dump.
    press("nnkB\0332\r");
    EXPECT_EQ(last_message(), "Dumped colour redefinitions.");
    EXPECT_THAT(lib.read("pref/user-win.prf"), HasSubstr("# Color 'White'\nV:1:0x01:0xFF:0xFF:0xFE\n\n"));

    const auto edited = game_colours;
    // Wiping the table first ensures that the colours compared below come from the file.
    game_colours.fill({});
    play("1\r\033");
    EXPECT_EQ(game_colours, edited);
}

TEST_F(Editors, LooksAreChangedResetAndLoadedBackAsDumped) {
    const glyph plain = monster_race_table[1].shown_glyph();
    press("%6N");
    // Stepping back from race 0 wraps to 699, and two steps forward reach race 1, whose attr and
    // symbol are each raised by one.
    answer("Monster = 699,", "nnac\033");
    press("7nACC\0338ncc\033");
    const auto looks = [] {
        return std::array{monster_race_table[1].shown_glyph(), object_kind_table[1].shown_glyph(),
                          feature_table[terrain::floor].shown_glyph()};
    };
    const auto edited = looks();
    EXPECT_EQ(edited[0].symbol, plain.symbol + 1);
    EXPECT_EQ(to_int(edited[0].attr), to_int(plain.attr) + 1);

    // The three dumps share one file, so a later one must keep what the earlier ones wrote. The
    // final key resets the looks.
    press("2mine.prf\r3mine.prf\r4mine.prf\r0");
    // Without a real reset, the comparison after loading would prove nothing.
    for (int i = 0; i < 3; ++i) EXPECT_NE(looks()[i], edited[i]);
    play("1mine.prf\r\033");
    EXPECT_EQ(looks(), edited);
}

TEST_F(Editors, MacroTakesAWholeKeyPressAndIsRemovedAndLoadedBack) {
    constexpr std::string_view function_key = "\037x7F\r";
    const auto with_trigger = [&](std::string_view before, std::string_view after) {
        press(before);
        // The characters arrive in one burst, as from a function key, and the editor must take
        // them together as the trigger, including the final Enter.
        game.press_at_once(function_key);
        play(after);
    };
    with_trigger("@3", "\033");
    EXPECT_EQ(last_message(), "Found no macro.");
    // In the typed action \s stands for a blank and \r for Enter. The macros are then dumped for
    // the loading further down.
    with_trigger("@4", ":a\\sb/c\\r\r2\r\033");
    with_trigger("", "");
    EXPECT_EQ(last_message(), "Note: a b/c");

    with_trigger("@5", "\033");
    // The removed trigger must do nothing, so the message of its removal is still the last one.
    with_trigger("", "");
    EXPECT_EQ(last_message(), "Removed a macro.");

    play("@1" + character_file_stem + ".prf\r\033");
    with_trigger("@3", "\033");
    EXPECT_EQ(macro_action_buffer, ":a b/c\r");
}

TEST_F(Editors, KeymapsOfEveryKeyLoadBackAsDumped) {
    options.rogue_like_commands = true;
    play("@8XV\r\033X");
    EXPECT_TRUE(was_told("You are playing Duskmoor 0.8.6."));
    play("@9X7X\033");
    EXPECT_EQ(last_message(), "Found no keymap.");

    press("@");
    // The action contains its own key, so a keymap loaded under the wrong key shows up.
    const auto action_of = [](int code) { return std::string{static_cast<char>(code), '1'}; };
    for (int code = 1; code < key::count; ++code)
        keymap_set(keyset::roguelike, static_cast<char>(code), action_of(code));
    press("6\r");
    // Removing the keymaps between dump and load leaves the file as their sole source.
    for (int code = 1; code < key::count; ++code) keymap_remove(keyset::roguelike, static_cast<char>(code));
    press("1\r");
    for (int code = 1; code < key::count; ++code) {
        EXPECT_EQ(keymap_action(keyset::roguelike, static_cast<char>(code)), action_of(code)) << code;
    }
}

TEST_F(Editors, FilesOutsideThePrefDirectoryAreRefusedAndFailuresAreNotCalledSuccess) {
    // The file exists and its line is valid, so the option staying off shows that the path was
    // refused.
    lib.write("user/outside.prf", "Y:ring_bell\n");
    play("@1../user/outside.prf\r\033");
    EXPECT_EQ(last_message(), "Could not load file!");
    EXPECT_FALSE(options.ring_bell);

    play("@2../out.prf\r\033&2../out.prf\r\033");
    EXPECT_EQ(last_message(), "Could not open file!");
    EXPECT_FALSE(path_exists(lib.path("out.prf")));

    // On Linux, /dev/full can be opened but fails on writing, which separates this failure from
    // one of opening.
    std::filesystem::create_symlink("/dev/full", lib.path("pref/full.prf"));
    play("%4full.prf\r\033");
    EXPECT_EQ(last_message(), "Could not write file!");

    // The same line typed directly takes effect.
    play("\"Y:ring_bell\r");
    EXPECT_TRUE(options.ring_bell);
}

}  // namespace
}  // namespace duskmoor
