/*
 * Rolls the starting stats, gold, history and name of a new character and checks that the texts
 * fit the screen. The rolls write to the global player and to birth_stat_values, and they depend
 * on options.maximise_mode, so the tests set these before each call. Random results are checked
 * against bounds over many rolls, and fixed steps and line breaks against exact values.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "base/options.h"
#include "base/text/strings.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/descriptions.h"
#include "player/creation/random_names.h"
#include "player/creation/text_lines.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::SizeIs;

using BirthRolls = Dungeon;

TEST_F(BirthRolls, StatsAreNeitherHopelessNorHeroic) {
    for (int roll = 0; roll < 500; ++roll) {
        roll_birth_stats();
        ASSERT_THAT(player.stat_max.elements, Each(AllOf(Ge(8), Le(17))));
        ASSERT_THAT(std::accumulate(player.stat_max.begin(), player.stat_max.end(), 0),
                    AllOf(Ge(73), Le(86)));
        // In maximise mode the adjustments stay apart from the natural stats, so the effective
        // wisdom lies 2 below the natural one.
        ASSERT_EQ(birth_stat_values[stat_id::wisdom], player.stat_max[stat_id::wisdom] - 2);
    }

    options.maximise_mode = false;
    roll_birth_stats();
    EXPECT_EQ(player.stat_cur, birth_stat_values) << "the adjustments are part of the natural stats";
}

TEST_F(BirthRolls, AdjustmentsStepAlongTheStatScale) {
    // Goes through 18 and 28 to 38, since a step above 18 is worth 10 in this mode.
    EXPECT_EQ(birth_stat_step(17, 3, true), 38);
    EXPECT_EQ(birth_stat_step(30, -2, false), 18);
    EXPECT_EQ(birth_stat_step(5, -3, false), 3);

    options.maximise_mode = false;
    // Without maximise mode the steps shrink towards the top: 17 goes to 18, 38 and 58, while 87
    // goes to 107 and then 115. From 110 on they are single points and stop at 118.
    EXPECT_EQ(birth_stat_step(17, 3, true), 58);
    EXPECT_EQ(birth_stat_step(87, 2, true), 115);
    EXPECT_EQ(birth_stat_step(110, 9, false), 118);
}

TEST_F(BirthRolls, GoldFollowsRankAndMakesUpForPoorStats) {
    player.social_class = 50;
    // The 600 comes from the social class and the 50 from the poor stat of 3. The sum is 200, and
    // the roll adds 1 to 100.
    birth_stat_values = {{3, 8, 18, 19, 38, 8}};  // 600 + 50 + 0 - 100 - 150 - 200 + 0
    roll_birth_gold();
    EXPECT_THAT(player.gold, AllOf(Ge(201), Le(300)));

    // Six high stats would cost more than there is, so the floor of 100 applies.
    birth_stat_values.fill(68);
    roll_birth_gold();
    EXPECT_EQ(player.gold, 100);
}

TEST_F(BirthRolls, EveryRaceHasAHistoryAndANameThatFit) {
    for (const race_id race : enum_values<race_id, race_count>()) {
        if (race == race_id::afflicted) continue;
        player.race = race;
        for (int roll = 0; roll < 100; ++roll) {
            build_history();
            ASSERT_FALSE(character_history[0].empty()) << to_int(race);
            ASSERT_THAT(character_history.elements, Each(SizeIs(Le(69U))));
            ASSERT_THAT(player.social_class, AllOf(Ge(1), Le(100)));

            const int length = length_of(make_random_name(race));
            // Werewolves get an empty name on purpose, and every other race tested gets at least 3
            // letters.
            ASSERT_TRUE(race == race_id::werewolf ? length == 0
                                                  : length >= 3 && length <= character_name_limit);
        }
    }
}

TEST(BirthTexts, LinesBreakAtBlanks) {
    EXPECT_THAT(break_into_lines(" one two  three four ", 8, 8), ElementsAre("one two", "three", "four"));
    // Seven characters would fit into 8, but the text breaks at its blank because it passes 5. A
    // word without blanks is cut at 8 instead.
    EXPECT_THAT(break_into_lines("one two", 8, 5), ElementsAre("one", "two"));
    EXPECT_THAT(break_into_lines("unbreakable", 8, 5), ElementsAre("unbreaka", "ble"));
}

// Goes through every value of the enumeration, so a new entry is checked without a change here,
// provided its count is kept up to date.
template <typename Choice, int Count>
void expect_descriptions_fit(unsigned most_lines) {
    for (const Choice choice : enum_values<Choice, Count>()) {
        EXPECT_THAT(description_lines(birth_description_of(choice)), SizeIs(AllOf(Ge(2U), Le(most_lines))));
    }
}

TEST(BirthTexts, EveryDescriptionFitsThePane) {
    expect_descriptions_fit<sex_id, sex_count>(3);
    expect_descriptions_fit<genus_id, genus_count>(8);
    expect_descriptions_fit<race_id, race_count>(description_height);
    expect_descriptions_fit<sign_id, sign_count>(description_height);
    expect_descriptions_fit<class_id, class_count>(description_height);
}

}  // namespace
}  // namespace duskmoor
