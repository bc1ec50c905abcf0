/*
 * Adds and drains experience and follows the effects on level, maximum level, hit points and
 * rewards. The current and the maximum experience are separate, and the tests set them apart to
 * show which one each call moves.
 */
#include "player/experience.h"

#include <limits>

#include "player/tables/experience_table.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

using Experience = Dungeon;

TEST_F(Experience, LevelsFollowExperienceUpAndDown) {
    // One point short of level 3, so that the single point added later crosses the threshold.
    add_experience(experience_to_advance(2) - 1);
    EXPECT_EQ(player.level, 2);

    player.hp = 1;
    add_experience(1);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_THAT(messages(), testing::Contains("Welcome to level 3."));

    drain_experience(1000);
    EXPECT_EQ(player.exp, 0);
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.max_level, 3);

    add_experience(std::numeric_limits<int>::max());
    // A plain sum would overflow here, so the total has to stop at the limit.
    add_experience(std::numeric_limits<int>::max());
    EXPECT_EQ(player.exp, experience_limit);
    EXPECT_EQ(player.level, player_level_limit);
}

TEST_F(Experience, DrainedCharacterStillRaisesTheMaximum) {
    player.exp_factor = 100000;
    player.exp = 500;
    player.max_exp = 1000;
    add_experience(100);
    EXPECT_EQ(player.exp, 600);
    // While drained, a gain counts in full for the current value, but only a fifth of it, 20 of
    // 100, raises the maximum.
    EXPECT_EQ(player.max_exp, 1020);
}

TEST_F(Experience, RewardsAreDueForNewHighsOnlyAndCanBeDeferred) {
    player.corruptions.set(corruption::infernal_patron);
    player.max_level = 2;
    player.max_exp = experience_to_advance(3);

    // Level 2 is regained, and restores the experience for the new levels 3 and 4.
    EXPECT_EQ(add_experience_deferring_rewards(experience_to_advance(1)), 2);
    EXPECT_EQ(player.level, 4);
    EXPECT_FALSE(patron_reward_given);
}

}  // namespace
}  // namespace duskmoor
