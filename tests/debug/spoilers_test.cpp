/*
 * Checks the spoilers at three levels: the files that the debug menu writes, the prose about one
 * monster race, and the line breaking. The first test plays the menu in a whole game and compares
 * the files in the info folder with the data tables. The other two call describe_race_in_full()
 * and wrapping_writer directly with small inputs, so a failure there points at the wording or the
 * wrapping itself.
 */
#include <gmock/gmock.h>

#include "base/options.h"
#include "base/text/format.h"
#include "data/artefact.h"
#include "data/monster_race.h"
#include "debug/race_prose.h"
#include "debug/wrapping_writer.h"
#include "headless/temporary_lib.h"
#include "support/dungeon_fixture.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

TEST_F(Game, SpoilersCoverAllTheShippedData) {
    start_as_warrior();
    options.debug_mode = true;
    play("\001\"12345\033");
    // Five equal messages in a row are folded into one with a count, so <5x> shows that each of
    // the five files was made.
    EXPECT_EQ(last_message(), "Successfully created a spoiler file. <5x>");

    EXPECT_THAT(lib.read("info/obj-desc.txt"),
                ContainsRegex("\n\nPotions\n\n.* Potion of Healing +0\\.[0-9] "));
    const std::string artefacts = lib.read("info/artefact.txt");
    for (const artefact& record : artefact_table) {
        // A name that starts with '!' is a pattern and not a name to look for, so such records are
        // passed over, as diggers are.
        const bool is_name_pattern = record.name().starts_with('!');
        if (record.tval == object_type::digger || is_name_pattern) continue;
        EXPECT_TRUE(str_contains(artefacts, record.name())) << record.name();
    }

    const std::string table = lib.read("info/mon-desc.txt");
    const std::string prose = lib.read("info/mon-info.txt");
    int uniques = 0;
    for (const monster_race& race : ordinary_races()) {
        // The table is searched for the first 36 characters, so a longer name may be cut there.
        EXPECT_TRUE(str_contains(table, race.name().substr(0, 36))) << race.name();
        // Comparing the two truths also checks that a race without a definition is absent from the
        // prose.
        EXPECT_EQ(str_contains(prose, format_text("=== Num:%d ", index_of(race))), race.is_defined())
            << race.name();
        uniques += race.is_unique();
    }
    const std::string counts = lib.read("info/mon-stats.txt");
    // The text is cut at the first GUARDIAN so that a total further down cannot match.
    EXPECT_THAT(counts.substr(0, counts.find("GUARDIAN")), HasSubstr(format_text("Total: %d\n", uniques)));

    lib.remove("info");
    play("\001\"1\033");
    EXPECT_EQ(last_message(), "Cannot create spoiler file.");
}

TEST_F(Dungeon, RaceIsDescribedInTheSpoilersWords) {
    // The expected words need not follow the order of the flags, and dice with one side are given
    // as a plain number: 3d1 becomes 3.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"F:DROP_90", "It will carry one or two objects or treasures.  "},
        {"F:DROP_60", "It will carry an object or treasure.  "},
        {"F:DROP_1D2 | DROP_GREAT | DROP_CHOSEN",
         "one or two exceptional objects, in addition to chosen objects.  "},
        {"F:MALE | FEMALE | EVIL | DRAGON | RAND_50 | ESCORT",
         "This evil dragon moves somewhat erratically.  She usually appears with an escort.  "},
        {"F:IM_FIRE | HURT_DARK | HURT_COLD", "It is hurt by cold.  It resists fire.  "},
        {"F:POWERFUL | SMART\nS:1_IN_4 | ARROW_1 | BR_FIRE | BR_ACID | BA_MANA",
         "It may fire arrows.  It may breathe acid or fire powerfully, and is also magical, casting spells "
         "intelligently which produce mana storms; 1 time in 4.  "},
        {"S:BLINK", "It is magical, casting spells which blink-self.  "},
        {"B:HIT:HURT:3d1\nB:BEG\nB:BITE:POISON:2d4",
         "It can hit to attack with damage 3, beg, and bite to poison with damage 2d4 - all of which it does "
         "slowly.  "},
    };
    for (char letter = 'a'; const auto& [lines, expected] : cases) {
        EXPECT_THAT(describe_race_in_full(define_race(letter++, "beast", lines)), HasSubstr(expected));
    }
}

TEST(WrappingWriter, BreaksLinesAtBlanksAndCutsEndlessWords) {
    const auto letters = [](int count) { return std::string(count, 'a'); };
    // A line holds 75 characters: 72 letters and " bc" just fit, " bcd" goes to the next line, and
    // a word of 76 letters is cut after 75. Blanks at a break are dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\n"},
        {" x  ", "x\n\n"},
        {"x\n\n\ty\n", "x\n\ny\n\n"},
        {letters(73) + "  b", letters(73) + "\nb\n\n"},
        {letters(72) + " bc", letters(72) + " bc\n\n"},
        {letters(72) + " bcd", letters(72) + "\nbcd\n\n"},
        {letters(76), letters(75) + "\na\n\n"},
    };
    const temporary_lib lib;
    for (const auto& [text, expected] : cases) {
        text_stream file = stream_open(lib.path("info/wrapped.txt"), stream_mode::write);
        wrapping_writer writer(file);
        writer.write_wrapped_text(text);
        writer.end_paragraph();
        // The paragraph has to be ended and the stream closed before the file is read back.
        stream_close(file);
        EXPECT_EQ(lib.read("info/wrapped.txt"), expected);
    }
}

}  // namespace
}  // namespace duskmoor
