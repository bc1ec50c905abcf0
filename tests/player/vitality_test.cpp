/*
 * Checks how maximum hit points and mana follow from level, stats, timed effects and worn items,
 * and what a full restoration resets. The tests change the shared player or the equipment
 * directly, and the first two then call `recalculate` so that the derived values catch up. The
 * expected numbers rest on the fixture's ten hit points a level and natural stats of 15.
 */
#include "player/vitality.h"

#include <algorithm>
#include <numeric>

#include "support/character_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

TEST_F(Character, HitPointsShrinkWithTheMaximumButDoNotGrow) {
    player.hp = player.max_hp;
    player.timed[timed::raging] = 1;
    recalculate();
    // Rage lifts the maximum from 11 to 41 but leaves the current points at 11.
    EXPECT_EQ(player.max_hp, 41);
    EXPECT_EQ(player.hp, 11);

    player.timed[timed::raging] = 0;
    player.stat_cur[stat_id::constitution] = 3;
    level_hit_points[0] = 0;
    recalculate();
    EXPECT_EQ(player.max_hp, 2);
    EXPECT_EQ(player.hp, 2);
}

TEST_F(Character, GlovesAndArmourCostOnlyAStudiedCasterMana) {
    become(race_id::florentian, class_id::mage, 20);  // INT 18: 3 x 20 / 2 + 1.
    equip(slot::body, hard_armour::mail_shirt, 309);
    recalculate();
    EXPECT_EQ(player.max_mana, 31);

    object& gloves = equip(slot::hands, {object_type::gloves, 1}, 2);
    recalculate();
    // Covered hands leave three quarters of 31, rounded down to 23, and weight takes one more: 309
    // alone was free, 309 + 2 is not.
    EXPECT_EQ(player.max_mana, 23 - 1);
    EXPECT_THAT(messages(), ElementsAre("Your covered hands feel unsuitable for spellcasting.",
                                        "The weight of your armour encumbers your movement."));

    gloves.extra_flags = object_flag::FREE_ACT;
    recalculate();
    // `gloves` refers to the worn item itself, so the flag lifts the glove penalty, while the
    // point lost to weight stays lost: 31 - 1.
    EXPECT_EQ(player.max_mana, 30);

    become(race_id::florentian, class_id::priest, 20);
    equip(slot::hands, {object_type::gloves, 1}, 900);
    recalculate();
    EXPECT_EQ(player.max_mana, 31);
}

TEST_F(Character, HitPointRollsOnlyShuffleTheGains) {
    player.hit_die = 10;
    roll_level_hit_points();
    EXPECT_EQ(level_hit_points[0], 10);
    // The 49 gains are four full rounds of 1 to 10, worth 55 each, and nine more that add up to
    // 54, a round without its 1.
    EXPECT_EQ(level_hit_points[49], 10 + 4 * 55 + 54);

    std::vector<int> gains;
    // The first element is copied as it is, so the starting 10 joins the gains without leaving
    // their range.
    std::adjacent_difference(level_hit_points.begin(), level_hit_points.end(), std::back_inserter(gains));
    EXPECT_EQ(std::ranges::min(gains), 1);
    EXPECT_EQ(std::ranges::max(gains), 10);

    const auto first_roll = level_hit_points;
    roll_level_hit_points();
    EXPECT_NE(level_hit_points, first_roll);
}

TEST_F(Character, FullRestorationEndsAilmentsAndKeepsBlessings) {
    player.timed[timed::poisoned] = player.timed[timed::cut] = player.timed[timed::blessed] = 50;
    player.hp = 1;
    restore_player_fully();
    EXPECT_EQ(player.hp, 11);
    EXPECT_EQ(player.food, 14999);
    EXPECT_FALSE(player.is_any(timed::poisoned, timed::cut));
    EXPECT_TRUE(player.is(timed::blessed));
    EXPECT_THAT(screen_row(17), testing::StartsWith("Cur HP    11"));
}

}  // namespace
}  // namespace duskmoor
