/*
 * Checks the reading of preference text from its smallest parts up to whole files: bracketed
 * conditions, the splitting of a line into fields, single lines through apply_pref_line, and files
 * that include other files. Most tests write a file into a temporary library, load it by name, and
 * then look at the tables, keymaps and options it changed and at the message log. The tables,
 * options and log are shared state outside the fixture, so what a load leaves behind is what the
 * next load in the same test starts from. The later tests set the limits of one read, which are
 * counted over a file and its includes together.
 */
#include "files/pref_file.h"

#include <unistd.h>

#include <chrono>

#include "base/input/keymaps.h"
#include "base/input/macros.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/terminal/palette.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "files/file_stem.h"
#include "files/pref_condition.h"
#include "headless/definitions.h"
#include "headless/temporary_lib.h"
#include "objects/glyphs.h"
#include "player/player.h"
#include "support/odd_files.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::Optional;

std::string value_of(std::string_view expression) { return evaluate_pref_condition(expression).text; }

TEST(PrefCondition, Operators) {
    // Two failure values are kept apart. An unknown operator or variable gives "?o?o?", as "[FOO
    // a]" does, while text that ends before its closing bracket gives "?x?x?", as "[EQU a" does.
    // LEQ is strict in spite of its name, since "[LEQ a a]" is 0, and with more operands it asks
    // for a rising row, so "[LEQ a b c]" is 1. NOT is 1 only while no operand is 1: "[NOT 0 1]" is
    // 0.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"  word rest", "word"}, {"[IOR 0 x]", "1"},
        {"[IOR 0 ]", "0"},       {"[AND 1 0 1]", "0"},
        {"[AND]", "1"},          {"[NOT 0]", "1"},
        {"[NOT 0 1]", "0"},      {"[EQU a a ]", "1"},
        {"[EQU a a b]", "0"},    {"[LEQ a a]", "0"},
        {"[LEQ a b c]", "1"},    {"[GEQ b a]", "1"},
        {"[GEQ a b]", "0"},      {"[AND [EQU $SYS win] [NOT [EQU a b]]]", "1"},
        {"[FOO a]", "?o?o?"},    {"[]", "?o?o?"},
        {"$HOME", "?o?o?"},      {"[", "?x?x?"},
        {"[EQU a", "?x?x?"},     {"[AND [EQU a a]", "?x?x?"},
    };
    for (const auto& [expression, value] : cases) EXPECT_EQ(value_of(expression), value) << expression;
}

TEST(PrefCondition, RaceAndClassAreUnknownUntilThereIsACharacter) {
    EXPECT_EQ(value_of("$RACE"), "?o?o?");
    EXPECT_EQ(value_of("$CLASS"), "?o?o?");

    // The same variables now have values, so the comparisons below can succeed; before this point
    // both names gave the unknown value.
    player.level = 1;
    player.race = race_id::gypsy;
    player.player_class = class_id::mage;
    character_file_stem = "Mr__X";
    EXPECT_EQ(value_of("[AND [EQU $RACE Gypsy] [EQU $CLASS Mage] [EQU $PLAYER Mr__X]]"), "1");
}

TEST(PrefFields, QuotesAndEscapesHideDelimitersButNeverTheEnd) {
    // The limit counts fields, and the last one takes the rest of the line with its delimiters, so
    // a limit of 3 leaves "3:4" whole.
    EXPECT_THAT(split_pref_fields("1/2:3:4", 3), ElementsAre("1", "2", "3:4"));
    EXPECT_THAT(split_pref_fields("1:", 3), ElementsAre("1", ""));
    EXPECT_THAT(split_pref_fields("a\\:b:':':'\\/':z", 9), ElementsAre("a\\:b", "':'", "'\\/'", "z"));
    // A quote covers one character, and the place after it is taken as the closing quote whatever
    // stands there: in "'ab:c" the b becomes a quote, and the colon after it divides again.
    EXPECT_THAT(split_pref_fields("'ab:c", 2), ElementsAre("'a'", "c"));
    // Here the text ends inside an escape or a quote. Each must come back as one unchanged field,
    // without a step past the end.
    for (const char* text : {"a\\", "a'", "a'b", "a'\\", "a'\\b"})
        EXPECT_THAT(split_pref_fields(text, 3), ElementsAre(text));
}

class PrefFile : public Terminal {
protected:
    // The text always goes into test.prf, so a second load in a test replaces the first file. That
    // name is also the one which the messages show and which a file must include to include
    // itself.
    call_result load(std::string_view text) {
        lib.write("pref/test.prf", text);
        return load_pref_file("test.prf");
    }

    temporary_lib lib;
};

TEST_F(PrefFile, GlyphAndColourLines) {
    define_kinds("N:1:a\nI:75:1:0\nN:2:b\nI:70:1:0");
    // The numbers are read as hexadecimal, octal or decimal, and a slash divides like a colon:
    // 0x8b/041 is colour 0x8B with character 33, '!'. The second R line has a colour of 0 and
    // still ends in orange, so a zero leaves the colour alone while the character changes from 'A'
    // to '@'. E:203 is 75 + 128 and reaches the potions, and V:272 is 256 + 16 and sets colour 16.
    ASSERT_EQ(
        load("R:5:3:0x41\nR:5:0:0x40\nK:2:0x8b/041\nU:75:4:33\nF:102:1:35\nE:203:6:63\nV:272:1:2:3:0xFF\n"),
        call_result::ok);

    EXPECT_EQ(monster_race_table[5].shown_glyph(), (glyph{colour::orange, '@'}));
    EXPECT_EQ(object_kind_table[2].shown_glyph(), (glyph{colour{0x8B}, '!'}));
    EXPECT_EQ(object_kind_table[1].unaware_glyph(), (glyph{colour::red, '!'}));
    // The U line names type 75, and this kind is of type 70, so its unaware glyph must stay empty.
    EXPECT_EQ(object_kind_table[2].unaware_glyph(), glyph{});
    EXPECT_EQ(feature_table[terrain{102}].shown_char, '#');
    EXPECT_EQ(type_attr_table[object_type::potion], colour::blue);
    EXPECT_EQ(game_colours[colour{16}], (palette_entry{1, 2, 3, 255}));
}

TEST_F(PrefFile, KeyAndOptionLines) {
    // The order of the lines matters: A fills the action buffer, and each C or P line after it
    // binds its key to what the buffer then holds. The action keeps its own colon, so "m:a\r"
    // arrives whole.
    ASSERT_EQ(load("A:m:a\\r\nC:0:\\e\nC:1::\nP:^_x3B\\r\nY:rogue_like_commands\nX:rand_unbiased"),
              call_result::ok);

    EXPECT_EQ(keymap_action(keyset::standard, '\x1B'), "m:a\r");
    EXPECT_EQ(keymap_action(keyset::roguelike, ':'), "m:a\r");
    ASSERT_EQ(macro_index_of("\037x3B\r"), 0);
    EXPECT_EQ(macro_table()[0].action, "m:a\r");
    EXPECT_TRUE(options.rogue_like_commands);
    EXPECT_FALSE(options.rand_unbiased);
}

TEST_F(PrefFile, BadLinesAreRefused) {
    // The numbers lie just outside what is accepted, such as feature 103 where 102 is taken in the
    // glyph test. 4294967297 is 2^32 + 1 and would turn into the valid race 1 if it were cut to 32
    // bits. Other lines have too few fields, a keyset that does not exist, or a key that is not
    // exactly one character.
    for (const char* line :
         {"A", "A=x", "Z:1", "R:700:1:64", "R:-1:1:64", "R:4294967297:1:64", "K:600:1:64", "F:103:1:64",
          "K:1:1", "V:1:2:3:4", "C:2:x", "C:0:xy", "C:0:", "X:no_such_option", "Y:debug_mode", "?:1"}) {
        EXPECT_EQ(apply_pref_line(line), call_result::not_done) << line;
    }
    // Empty lines, remarks and lines that begin with a space are skipped as successes, so the Z
    // after the space is not looked at.
    for (const char* line : {"", "# remark", " Z:indented"})
        EXPECT_EQ(apply_pref_line(line), call_result::ok);
}

TEST_F(PrefFile, FirstBadLineStopsTheFile) {
    EXPECT_EQ(load("# remark\nA:before\nR:700:1:64\nA:after\n"), call_result::not_done);
    EXPECT_EQ(macro_action_buffer, "before");
    EXPECT_THAT(messages(), ElementsAre("Error 1 in line 2 of file 'test.prf'.", "Parsing 'R:700'"));
    EXPECT_EQ(load_pref_file("absent.prf"), call_result::bad_argument);
}

TEST_F(PrefFile, ConditionsReplaceEachOtherAndStayInTheirFile) {
    lib.write("pref/inner.prf", "C:0:b\n?:0\n");
    // The false condition skips both the binding of 'a' and the nonsense line, which would
    // otherwise stop the file. "?:1" then replaces it instead of nesting in it. inner.prf ends
    // with its own condition off, yet 'c' is still bound afterwards, and the absent include does
    // not change the result.
    EXPECT_EQ(load("A:x\n?:[EQU $SYS other]\nC:0:a\nnonsense\n?:1\n%:inner.prf\n%:absent.prf\nC:0:c\n"),
              call_result::ok);
    EXPECT_FALSE(keymap_action(keyset::standard, 'a'));
    EXPECT_TRUE(keymap_action(keyset::standard, 'b'));
    EXPECT_TRUE(keymap_action(keyset::standard, 'c'));
}

TEST_F(PrefFile, IncludesNeitherLoopNorLeaveTheDirectory) {
    lib.write("user/outside.prf", "A:outside\n");
    // Neither include takes effect, but the load still succeeds, since a refused include does not
    // fail the file that asks for it. Given alone to apply_pref_line, as below, such a line does
    // return an error.
    EXPECT_EQ(load("A:inside\n%:../user/outside.prf\n%:test.prf\n"), call_result::ok);
    EXPECT_EQ(apply_pref_line("%:" + lib.path("user/outside.prf")), call_result::bad_argument);
    EXPECT_EQ(macro_action_buffer, "inside");
}

TEST_F(PrefFile, IncludeThatWouldComeBackOrGoTooDeepIsReportedAndTheFileGoesOn) {
    lib.write("pref/inner.prf", "%:test.prf\nA:inner\n");
    EXPECT_EQ(load("%:inner.prf\n"), call_result::ok);
    EXPECT_EQ(macro_action_buffer, "inner");
    // The second include spells the same file differently. Both are read, one after the other,
    // because only a file that is still open counts as coming back; each of them reports its own
    // attempt to include test.prf.
    EXPECT_EQ(load("%:inner.prf\n%:./inner.prf\nA:outer\n"), call_result::ok);
    EXPECT_EQ(macro_action_buffer, "outer");
    EXPECT_EQ(load("A:before\n%:test.prf\nA:after\n"), call_result::ok);
    EXPECT_EQ(macro_action_buffer, "after");

    // Each file of the chain binds a key after its include: the deepest one too.
    for (int depth = 1; depth <= 12; ++depth) {
        const std::string next = "deep" + std::to_string(depth + 1) + ".prf";
        // The key is bound after the include, so a key that is bound proves that its file went on
        // once the deeper one returned or was refused.
        lib.write("pref/deep" + std::to_string(depth) + ".prf",
                  "%:" + next + "\nC:0:" + std::string(1, static_cast<char>('a' + depth)) + "\n");
    }
    EXPECT_EQ(load("A:x\n%:deep1.prf\n"), call_result::ok);
    for (int depth = 1; depth <= 8; ++depth)
        EXPECT_TRUE(keymap_action(keyset::standard, 'a' + depth)) << depth;
    // deep9 would bind this key, but it is the file refused, so it is never opened.
    EXPECT_FALSE(keymap_action(keyset::standard, 'a' + 9));

    // Nine files are being read when the ninth asks for a tenth.
    EXPECT_THAT(messages(), ElementsAre("Error 1 in line 0 of file 'inner.prf'.", "Parsing '%:test.prf'",
                                        "Error 1 in line 0 of file 'inner.prf'.", "Parsing '%:test.prf'",
                                        "Error 1 in line 0 of file './inner.prf'.", "Parsing '%:test.prf'",
                                        "Error 1 in line 1 of file 'test.prf'.", "Parsing '%:test.prf'",
                                        "Error 1 in line 0 of file 'deep8.prf'.", "Parsing '%:deep9.prf'"));
}

TEST_F(PrefFile, EveryIncludeTriedCountsTowardTheFill) {
    // Were missing files free, this would try 25 million of them.
    std::string absent_files;
    for (int line = 0; line < 100'000; ++line) absent_files += "%:absent.prf\n";
    lib.write("pref/many.prf", absent_files);
    std::string text;
    for (int line = 0; line < most_pref_files_in_one_read; ++line) text += "%:many.prf\n";

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(load(text + "A:after\n"), call_result::not_done);
    EXPECT_LT(std::chrono::steady_clock::now() - start, read_deadline);
    // That file was the first tried, and the one it includes the second.
    const std::string where =
        "line " + std::to_string(most_pref_files_in_one_read - 2) + " of file 'many.prf'";
    EXPECT_THAT(messages(), ElementsAre("Error 1 in " + where + ".", "Parsing '%:absent.prf'"));
    EXPECT_NE(macro_action_buffer, "after");
}

TEST_F(PrefFile, ReadStopsOnceItHasTakenItsFillOfBytesOrOfLines) {
    // A quarter of the bytes, in one remark: the file itself and three copies leave too little for a fourth.
    lib.write("pref/long.prf", std::string(most_pref_bytes_in_one_read / 4 - 1, '#') + "\n");
    std::string copies;
    for (int copy = 0; copy < 8; ++copy) copies += "%:long.prf\n";
    EXPECT_EQ(load(copies + "A:after\n"), call_result::not_done);
    EXPECT_NE(macro_action_buffer, "after");

    // Half the lines: the second copy runs out two lines before its end, counting the file's own two.
    const int half = most_pref_lines_in_one_read / 2;
    std::string conditions;
    for (int line = 0; line < half; ++line) conditions += "?:1\n";
    lib.write("pref/lines.prf", conditions);
    // The first include line, the first copy and the second include line use half + 2 lines. That
    // leaves half - 2 for the second copy, numbered 0 to half - 3, so line half - 2 is refused.
    EXPECT_EQ(load("%:lines.prf\n%:lines.prf\nA:after\n"), call_result::not_done);
    EXPECT_NE(macro_action_buffer, "after");

    EXPECT_THAT(messages(),
                ElementsAre("Error 1 in line 3 of file 'test.prf'.", "Parsing '%:long.prf'",
                            "Error 1 in line " + std::to_string(half - 2) + " of file 'lines.prf'.",
                            "Parsing '?:1'"));
    // The next read has a fill of its own.
    EXPECT_EQ(load("%:lines.prf\nA:after\n"), call_result::ok);
}

TEST_F(PrefFile, FileLongerThanAnyPreferenceFileIsAsIfMissing) {
    // The link leads to a file whose contents go on far beyond any preference file, and holes.prf
    // below claims 2 GiB without filling the disk. One must be cut off while reading, the other by
    // its size or its bytes.
    ASSERT_EQ(::symlink("/proc/self/pagemap", lib.path("pref/endless.prf").c_str()), 0);
    lib.write("pref/holes.prf", "");
    ASSERT_EQ(::truncate(lib.path("pref/holes.prf").c_str(), std::int64_t{2} << 30), 0);
    // The log is looked at last, so it covers all three reads: files this long are passed over
    // without a word. Only when one is asked for directly does the caller get bad_argument.
    const auto read = [this] {
        return load("%:endless.prf\nA:after\n") == call_result::ok && macro_action_buffer == "after" &&
               load("%:holes.prf\nA:later\n") == call_result::ok && macro_action_buffer == "later" &&
               load_pref_file("endless.prf") == call_result::bad_argument && messages().empty();
    };
    // Optional(true) asks for an answer as well as a true one, so a read that gives none also
    // fails the test.
    EXPECT_THAT(holds_in_time(read), Optional(true));

    // Each costs the read as much as the longest file, so that many of them fill it.
    std::string copies;
    for (int copy = 0; copy < most_pref_files_in_one_read; ++copy) copies += "%:endless.prf\n";
    EXPECT_THAT(holds_in_time([&] { return load(copies) == call_result::not_done; }), Optional(true));
}

TEST_F(PrefFile, WhatCannotBeReadAsAFileIsAsIfMissing) {
    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, lib.path("pref/odd.prf"));
        // The include is passed over quietly and the file goes on, while the same name loaded
        // directly is an error; neither may leave a message.
        const auto read = [this] {
            return load("%:odd.prf\nA:after\n") == call_result::ok && macro_action_buffer == "after" &&
                   load_pref_file("odd.prf") == call_result::bad_argument && messages().empty();
        };
        EXPECT_THAT(holds_in_time(read), Optional(true)) << name_of(kind);
    }
}

TEST_F(PrefFile, ReadStopsOnceItHasTriedItsFillOfFiles) {
    // Each fan file but the last includes the next eight times: 1170 files in all, were nothing to stop
    // the read. Each also includes the tally first, whose bad line tells that it was opened.
    lib.write("pref/tally.prf", "Z:opened\n");
    // The fans number 1 + 8 + 64 + 512 = 585, each with one tally, which makes the 1170. The last
    // fan file holds only its tally line.
    for (int fan = 1; fan <= 4; ++fan) {
        std::string text = "%:tally.prf\n";
        for (int copy = 0; fan < 4 && copy < 8; ++copy) text += "%:fan" + std::to_string(fan + 1) + ".prf\n";
        lib.write("pref/fan" + std::to_string(fan) + ".prf", text);
    }
    // What a read said, the newest first.
    const auto read_and_listen = [](std::string_view name, call_result result) {
        // The marker ends the walk back through the log below, so that only the messages of this
        // read are collected, without those of an earlier one.
        message_log_add("Reading.");
        EXPECT_EQ(load_pref_file(name), result) << name;
        std::vector<std::string> said;
        for (int age = 0; message_log_text(age) != "Reading."; ++age) said.push_back(message_log_text(age));
        return said;
    };
    const auto tallies = [](const std::vector<std::string>& said) {
        return std::ranges::count(said, "Parsing 'Z:opened'");
    };

    const std::vector<std::string> said = read_and_listen("fan1.prf", call_result::not_done);
    // Each fan opens its tally before anything else, so the tries alternate between fan and tally,
    // and half of those allowed are tallies. The try that is refused is then a fan, as the next
    // checks expect.
    EXPECT_EQ(2 * tallies(said), most_pref_files_in_one_read);
    ASSERT_GE(said.size(), 2);
    EXPECT_THAT(said[0], testing::MatchesRegex("Parsing '%:fan[2-4]\\.prf'"));
    EXPECT_THAT(said[1], testing::MatchesRegex("Error 1 in line [0-9] of file 'fan[1-3]\\.prf'\\."));
    // Every tally opened reports its bad line once without stopping the fan, and the one extra
    // error is the include that ran out.
    EXPECT_EQ(std::ranges::count_if(said, [](const std::string& text) { return text.starts_with("Error"); }),
              tallies(said) + 1);

    // The next read has a fill of its own.
    EXPECT_EQ(tallies(read_and_listen("fan3.prf", call_result::ok)), 9);
}

}  // namespace

}  // namespace duskmoor
