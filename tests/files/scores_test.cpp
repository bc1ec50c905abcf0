#include "files/scores/score_lists.h"
#include "headless/temporary_lib.h"
#include "support/dungeon_fixture.h"
#include "world/cheat_marks.h"
#include "world/game_state.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using namespace std::string_literals;

class Scores : public Dungeon {
protected:
    Scores() { lib.write("apex/scores.raw", ""); }

    /// Enters a dead character of so many points, and returns its place.
    static std::optional<int> enter(int points) {
        player.exp = points;
        return insert_score_record(handle_open(score_file_path(), file_access::read_write),
                                   dead_score_entry());
    }

    /// Enters records of 1000, 990, 980... points.
    static void fill(int count) {
        for (int place = 0; place < count; ++place) enter(1000 - 10 * place);
    }

    static std::vector<score_entry> records() { return read_score_records(handle_open(score_file_path())); }

    temporary_lib lib;
};

TEST_F(Scores, RecordHasItsLayout) {
    player.player_class = class_id::priest;
    player.realm1 = realm_id::nature;
    player.race = race_id::dwarf;
    player.max_depth = 7;
    player.gold = 55;
    death_cause_text = "a very long and very lingering death";
    EXPECT_EQ(enter(23), 0);

    const std::string file = lib.read("apex/scores.raw");
    EXPECT_EQ(file.substr(0, 38), "0.8.6\0\0\0      723\0       55\0        1\0"s);
    EXPECT_EQ(file.substr(47),
              "\0Tester\0\0\0\0\0\0\0\0\0\0      0\0f\0 4\000302  1\0  1\0  1\0  7\0"
              "a very long and very lingering \0"s);
}

TEST_F(Scores, EqualsStayAheadAndTheLastDropsOut) {
    fill(100);
    EXPECT_EQ(enter(990), 2);
    EXPECT_EQ(records().back().number(score_entry::points), 20);
    EXPECT_EQ(enter(1), 99);
    EXPECT_EQ(records().back().number(score_entry::points), 1);
    EXPECT_EQ(lib.read("apex/scores.raw").size(), 12800);
    EXPECT_FALSE(insert_score_record(handle_open(score_file_path()), dead_score_entry()));
}

TEST_F(Scores, LowEntryIsShownAfterTheTopFive) {
    fill(20);
    player.exp = 885;
    player.max_level = 3;
    death_cause_text = "a wolf";
    type(" \033");
    enter_and_show_score();

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  5.      960  Tester the Florentian Warrior, Level 1\n"));
    EXPECT_THAT(screen_row(0), HasSubstr("(from position 11)"));
    EXPECT_EQ(screen_row(10), " 13.      885  Tester the Florentian Warrior, Level 1 (Max 3)");
    EXPECT_EQ(screen_row(11), "               Killed by a wolf on Dungeon Level 1");
    EXPECT_EQ(colour_at(10, 2), colour::yellow);
    EXPECT_EQ(colour_at(6, 2), colour::white);
}

TEST_F(Scores, LivingEntryPushesTheOthersDownAndIsNotKept) {
    fill(20);
    player.exp = 985;
    type("    ");
    show_living_score();

    EXPECT_THAT(screens_seen.at(0), HasSubstr("  3.      985"));
    EXPECT_THAT(screens_seen.at(0), HasSubstr("(User 0, Date TODAY, Gold 0, Turn 1)."));
    EXPECT_THAT(screens_seen.at(1), HasSubstr("  6.      960"));
    EXPECT_THAT(screen_row(2), StartsWith(" 16.      860"));
    EXPECT_EQ(screen_row(6), "");
    EXPECT_EQ(records().size(), 20);
}

TEST_F(Scores, DebugCharacterAndMissingFileGiveNoEntry) {
    cheat_marks = debug_mode_mark;
    enter_and_show_score();
    EXPECT_EQ(last_message(), "Score not registered for debug characters.");
    EXPECT_TRUE(records().empty());

    lib.remove("apex/scores.raw");
    enter_and_show_score();
    EXPECT_EQ(last_message(), "Score file unavailable.");
}

TEST_F(Scores, DamagedFileHarmsNothing) {
    lib.write("apex/scores.raw", std::string(128, '9') + std::string(128, '\xFF') + "half a record");
    type(" ");
    enter_and_show_score();

    EXPECT_THAT(screen_row(2), HasSubstr("  9999999999999999 the ? ?, Level 9999"));
    EXPECT_THAT(screen_row(10), StartsWith("  3.        0  Tester"));
    EXPECT_EQ(records().size(), 3);
}

TEST_F(Scores, HallOfRecordsListsByRaceAndByCalling) {
    enter(30);
    player.player_class = class_id::priest;
    player.realm1 = realm_id::death;
    enter(20);
    player.race = race_id::dwarf;
    player.exp = 5;
    terminal.dismisses_more = false;
    type("  ");

    show_race_top_scores(race_id::florentian);
    EXPECT_THAT(screens_seen.at(0), HasSubstr("  2) Tester, the level 1 Pagan (Score 20)"));
    EXPECT_THAT(screens_seen.at(0), Not(HasSubstr("You)")));

    show_class_top_scores(class_id::priest, realm_id::death);
    EXPECT_THAT(screens_seen.at(1),
                HasSubstr("The Masters of the Pagan Profession\n\n"
                          "  1) Tester the level 1 Florentian (Score 20)\n\nYou) Tester the"));
    EXPECT_EQ(screen_row(7), "");
}

}  // namespace

}  // namespace duskmoor
