/*
 * Runs the world step over a small hall and checks what it does to the player, monsters, items and
 * light. The tests write to shared globals such as player, game_turn and current_depth, let pass()
 * or step_at() run the step, and then read back fields and messages. Keys for a prompt are queued
 * with type() before the step that asks for them. The last three tests call
 * suffer_corruption_fit() with a chosen cause instead of waiting for a roll.
 */
#include <gmock/gmock.h>

#include "base/options.h"
#include "base/text/strings.h"
#include "game/corruption_fits.h"
#include "game/world_step.h"
#include "monsters/turn/monster_turn.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "objects/object_list.h"
#include "objects/stores/store.h"
#include "player/bonuses.h"
#include "player/corruptions.h"
#include "player/timed_effects.h"
#include "support/dungeon_fixture.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

class WorldStep : public Dungeon {
protected:
    // Tests count their steps from turn 0, and healing is measured against this food level, so
    // changing either value shifts the expected numbers below.
    WorldStep() {
        draw_hall(9, 9);
        player.food = 9000;
        game_turn = 0;
    }

    // Continues from wherever the clock stands, so pass(19) followed by pass() reaches the
    // twentieth step, and a pass() after step_at() runs the step that follows that turn.
    static void pass(int steps = 1) {
        for (int i = 0; i < steps; ++i) step_at(game_turn + turns_per_world_step);
    }

    // The step takes no argument and finds the time in game_turn, so the clock must be set first.
    // The turn may also go backwards.
    static void step_at(int turn) {
        game_turn = turn;
        run_world_step();
    }

    /// Answers the question that a death brings.
    void decline_screen_dump() { type("n"); }

    static void stand_on(terrain feature) { cell_at(player_position()).feature = feature; }

    /// What one step adds to 50 of 100 hit points, in 65536ths.
    static int healing() {
        // Every measurement starts from the same hit points, an empty fraction and the same turn,
        // so that calls within one test can be compared.
        player.hp = 50;
        player.hp_frac = 0;
        step_at(10);
        // Joins whole points and fraction into one number. A gain of 80242 shows up as 51 points
        // and a fraction of 14706, and a loss comes out negative.
        return (player.hp - 50) * 65536 + player.hp_frac;
    }
};

TEST_F(WorldStep, HealingDependsOnFoodRestAndWounds) {
    player.abilities.set(object_flag::FREE_ACT);
    // The first part is 197 for each of the 100 maximum hit points. The second is a fixed amount
    // that rest and regeneration do not multiply.
    EXPECT_EQ(healing(), 19700 + 1442);
    rest_counter = 100;
    player.abilities.set(object_flag::REGEN);
    // Rest and REGEN together make the scaled part four times as large. Both stay in force for the
    // rest of the test.
    EXPECT_EQ(healing(), 4 * 19700 + 1442);

    // A used pattern end stops even the fixed part. The floor has to come back afterwards, or the
    // later measurements would be zero too.
    stand_on(terrain::pattern_end_used);
    EXPECT_EQ(healing(), 0);
    stand_on(terrain::floor);

    player.food = 500;
    EXPECT_EQ(healing(), 4 * 9800 + 1442);
    // The wound costs three whole points and suspends the scaled part, while the fixed part still
    // arrives: 47 points and a fraction of 1442.
    player.timed[timed::cut] = 201;
    EXPECT_EQ(healing(), -3 * 65536 + 1442);
}

TEST_F(WorldStep, AlliesBeyondTheFirstDrainTheReturningMana) {
    player.max_mana = 10;
    pet_level_sum = 40;
    pet_count = 1;
    pass();
    // Reading and clearing in one go lets the second measurement start from zero. Neither gain
    // reaches 65536, so all of it stays in the fraction.
    EXPECT_EQ(std::exchange(player.mana_frac, 0), 1970 + 524);
    pet_count = 2;
    pass();
    // With the second ally the level sum of 40 takes 40 percent off the rate: 197 * 60 / 100 is
    // 118 rounded down, times 10 mana gives 1180. The fixed 524 is not reduced.
    EXPECT_EQ(player.mana_frac, 1180 + 524);
}

TEST_F(WorldStep, FoodIsDigestedAndItsLackKills) {
    pass(20);
    EXPECT_EQ(player.food, 8960);
    // Overeating is burnt off much faster: three steps take 200 here, against 40 in the twenty
    // steps before.
    player.food = 15100;
    pass(3);
    EXPECT_EQ(player.food, 14900);

    player.food = 0;
    decline_screen_dump();
    pass(11);
    EXPECT_TRUE(player_is_dead);
    EXPECT_EQ(death_cause_text, "starvation");
}

TEST_F(WorldStep, ConditionsWearOffButNotAMortalWound) {
    for (const timed effect : all_timed_effects) player.timed[effect] = 5;
    // At this constitution poison, stun and cut lose 4 in a step and go from 5 to 1, while every
    // other condition loses 1.
    player.stat_index[stat_id::constitution] = 20;
    pass();
    for (const timed effect : all_timed_effects) {
        EXPECT_EQ(player.timed[effect],
                  is_one_of(effect, timed::poisoned, timed::stunned, timed::cut) ? 1 : 4)
            << to_int(effect);
    }
    EXPECT_EQ(player.hp, 100) << "invulnerable";

    // Above the mortal limit the count must not move at all, even with the constitution that
    // healed the small cut by 4.
    player.timed[timed::cut] = 1001;
    pass();
    EXPECT_EQ(player.timed[timed::cut], 1001);
}

TEST_F(WorldStep, TheDeadAreNeitherHealedNorRecalled) {
    // Zero hit points still counts as alive, so the one point that poison takes is what kills.
    // Recall is due in the same step and the pattern end would heal, so neither may act once the
    // player is dead.
    player.hp = 0;
    player.timed[timed::poisoned] = 5;
    player.recall_countdown = 1;
    stand_on(terrain::pattern_end);
    decline_screen_dump();
    pass();
    EXPECT_TRUE(player_is_dead);
    EXPECT_EQ(player.hp, -1);
    EXPECT_EQ(current_depth, 1);
}

TEST_F(WorldStep, RecallLeadsUpAndBackDown) {
    player.max_depth = 7;
    // The first step only counts down to 1; the second carries the player off. From the town the
    // same countdown leads to max_depth.
    player.recall_countdown = 2;
    pass();
    EXPECT_FALSE(leaving_level);
    pass();
    EXPECT_TRUE(leaving_level && in_town());

    player.recall_countdown = 1;
    pass();
    EXPECT_EQ(current_depth, 7);
}

TEST_F(WorldStep, RockCrushesAllButASpectreToDeath) {
    stand_on(terrain::granite);
    player.level = 10;
    player.race = race_id::spectre;
    player.hp = 5;
    // A spectre loses one point a step, from 5 to 2. The next race starts from those 2 points and
    // does not survive a single step.
    pass(3);
    EXPECT_EQ(player.hp, 2);

    player.race = race_id::florentian;
    decline_screen_dump();
    pass();
    EXPECT_EQ(death_cause_text, "solid rock");
}

TEST_F(WorldStep, SunLightsTheTownAndBurnsVampires) {
    current_depth = town_depth;
    player.race = race_id::vampire;
    step_at(49990);
    EXPECT_EQ(player.hp, 99);

    // This step brings nightfall: the town grids go dark and the vampire is no longer burnt, but
    // the corner of the outer wall keeps its glow.
    pass();
    EXPECT_EQ(last_message(), "The sun has fallen.");
    EXPECT_EQ(player.hp, 99);
    EXPECT_FALSE(cell_at({1, 1}).has(grid_flag::glowing));
    EXPECT_TRUE(cell_at({0, 0}).has(grid_flag::glowing));

    // Dawn relights the town and burns the vampire within the same step.
    step_at(100000);
    EXPECT_TRUE(cell_at({1, 1}).has(grid_flag::glowing));
    EXPECT_EQ(player.hp, 98);
}

TEST_F(WorldStep, EveryBirthdayComesAndBringsPresents) {
    use_shipped_data();
    object_level = 10;
    // The birthday is the last day before New Year, so the later step must roll the year over
    // after the birthday has been kept.
    player.birthday = 365;
    player.start_day = 364;
    step_at(25000);
    EXPECT_THAT(messages(), Contains("Happy Birthday!"));
    EXPECT_EQ(player.age, 1);
    EXPECT_THAT(object_count, AllOf(Ge(2), Le(3)));

    step_at(75000);
    EXPECT_THAT(messages(), Contains("Happy New Year!"));
}

TEST_F(WorldStep, MonstersRegenerateEveryTenthStep) {
    // Hit dice of 250d1 always give 250 hit points, so the expected values hold no chance.
    define_race('t', "troll", "I:110:1:250d1:20:0:0 \n F:REGENERATE");
    monster& troll = place_monster('t', {1, 1});
    troll.hp = 243;
    // Only the tenth of these steps heals, from 243 to 247. The twentieth would reach 251 and is
    // held at the maximum of 250.
    pass(19);
    EXPECT_EQ(troll.hp, 247);
    pass();
    EXPECT_EQ(troll.hp, 250);
}

TEST_F(WorldStep, PatternHealsOnceAndTeleportsNoDeeperThanAGuardian) {
    player.hp = 1;
    player.stat_cur[stat_id::wisdom] = 5;
    stand_on(terrain::pattern_end);
    pass();
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_EQ(player.stat_cur[stat_id::wisdom], 12);
    // The grid changes to its used form, which is what keeps a second visit from healing.
    EXPECT_EQ(feature_at(player_position()), terrain::pattern_end_used);

    player.max_depth = 60;
    quest_table[0] = {.level = 40, .killed = 1, .to_kill = 1};
    stand_on(terrain::pattern_teleport);
    // Accepts the offer and asks for level 55. The range ends at the quest's level 40 although
    // max_depth is 60, so the answer is cut to 40.
    type("y55\r");
    pass();
    EXPECT_THAT(prompts_seen, Contains(HasSubstr("Teleport to level (0-40): ")));
    EXPECT_EQ(current_depth, 40);
}

TEST_F(WorldStep, LightBurnsDownButNotOutForTheBlind) {
    define_kind(light_source::torch, "Torch");
    object& torch = equip(make_object(light_source::torch), slot::light);
    torch.pval = 11;
    player.timed[timed::blind] = 20;
    // Fifteen steps would use up 11 turns of light, but a blind player's torch stops at 1 and says
    // nothing.
    pass(15);
    EXPECT_EQ(torch.pval, 1);
    EXPECT_THAT(messages(), IsEmpty());

    player.timed[timed::blind] = 0;
    // The first step puts the torch out and the second must not report it again, hence exactly one
    // message.
    pass(2);
    EXPECT_EQ(torch.pval, 0);
    EXPECT_THAT(messages(), ElementsAre("Your light has gone out!"));
}

TEST_F(WorldStep, RodsAndActivationsRechargeToZero) {
    define_kind(rod::light, "Light");
    define_kind(sword::dagger, "Dagger");
    object rod = make_object(rod::light);
    rod.pval = 3;
    const object& in_pack = put_in_pack(rod);
    const object& on_floor = put_on_floor(rod, {1, 1});
    object& dagger = equip(make_object(sword::dagger), slot::weapon);
    dagger.timeout = 3;

    // Pack, floor and worn items are charged down alike. Four steps against a count of 3 show that
    // it stops at zero.
    pass(2);
    EXPECT_THAT((std::array{in_pack.pval, on_floor.pval, dagger.timeout}), ElementsAre(1, 1, 1));
    pass(2);
    EXPECT_THAT((std::array{in_pack.pval, on_floor.pval, dagger.timeout}), ElementsAre(0, 0, 0));
}

TEST_F(WorldStep, WarriorSensesGearUnlessConfused) {
    define_kind(sword::dagger, "& Dagger~");
    object& dagger = equip(make_object(sword::dagger), slot::weapon);
    dagger.to_h = 3;
    player.level = 50;
    player.timed[timed::confused] = 100;
    // Confusion wears off by one a step, so 1 of the 100 is still left after 99 steps and nothing
    // may be sensed yet.
    pass(99);
    EXPECT_FALSE(dagger.has(ident_flag::sensed));

    pass(99);
    EXPECT_THAT(messages(), Contains("You feel the Dagger (a) you are attacking monsters with is good..."));
    EXPECT_TRUE(dagger.has(ident_flag::sensed));
}

TEST_F(WorldStep, CursedTeleportationStrikesUnasked) {
    draw_hall(22, 66);
    define_kind(ring::despair, "Despair", "F:TELEPORT");
    equip(make_object(ring::despair), slot::left_ring).ident.set(ident_flag::cursed);
    const position start = player_position();
    // The jump comes by chance, so up to 1000 steps are allowed and the first change of place ends
    // the wait.
    for (int i = 0; i < 1000 && player_position() == start; ++i) pass();
    EXPECT_NE(player_position(), start);
}

TEST_F(WorldStep, CorruptionIsRolledOnceForEachEquipmentSlot) {
    player.corruptions.set(corruption::warning);
    pass(3000);
    const std::string told = last_message();
    // Repeated messages are folded into one with a count after "<". Without that sign the search
    // below would start at the beginning of the text, so the test must stop here.
    ASSERT_THAT(told, HasSubstr("You feel lonely. <"));
    // The expected count is 54. One roll a step instead of one a slot would give about 3 and miss
    // the lower bound.
    EXPECT_THAT(leading_number(told.substr(told.find('<') + 1)), AllOf(Ge(35), Le(75))) << "3000 x 18 / 1000";
}

TEST_F(WorldStep, EveryFitRunsItsCourse) {
    use_shipped_data();
    draw_hall(22, 66);
    current_depth = 40;
    equip(make_object(sword::dagger), slot::weapon).ident.set(ident_flag::cursed);

    const std::pair<corruption, std::string_view> cases[] = {
        {corruption::cowardice, "so scary"},
        {corruption::berserk_fits, "fit of rage"},
        {corruption::random_teleport, "very uncertain"},
        {corruption::amnesia, "a little confused"},
        {corruption::brimstone, "brimstone"},
        {corruption::speed_swings, "energetic"},
        {corruption::feed_on_light, "A shadow passes"},
        {corruption::raw_chaos, "world warping"},
        {corruption::fading, "insubstantial"},
        {corruption::wasting, "wasting away"},
        {corruption::wandering_mind, "mind expands"},
        {corruption::nausea, "lose your lunch"},
        {corruption::stumbling, "You drop your weapon!"},
        {corruption::invulnerability_fits, "invincible"},
        {corruption::attract_animals, "attracted an animal"},
        {corruption::attract_demons, "attracted a demon"},
        {corruption::attract_dragons, "attracted a dragon"},
        {corruption::vanish_monsters, "almost lonely"},
    };
    for (const auto& [cause, text] : cases) {
        // Conditions left by one fit, such as invulnerability or confusion, must not alter the
        // next.
        player.timed = {};
        suffer_corruption_fit(cause);
        EXPECT_THAT(messages(), Contains(HasSubstr(std::string(text))));
    }
    // The curse on the dagger does not keep the stumbling fit from dropping it.
    EXPECT_TRUE(inventory[slot::weapon].empty());
}

TEST_F(WorldStep, UnaimedMagicBurstsAroundThePlayerUnlessWarded) {
    const monster& beast = place_monster('b', player_position() + position{0, 1});
    player.abilities.set(object_flag::NO_MAGIC);
    suffer_corruption_fit(corruption::uncontrolled_magic);
    EXPECT_THAT(messages(), IsEmpty());

    player.abilities = {};
    player.level = 10;
    // Escape declines to aim, so the burst is centred on the player and reaches the beast beside
    // it.
    type("\033");
    suffer_corruption_fit(corruption::uncontrolled_magic);
    EXPECT_EQ(beast.hp, 90) << "half of 20, one grid from the centre";
}

TEST_F(WorldStep, BloodMovesBetweenThePoolsWithoutKilling) {
    player.max_mana = 200;
    suffer_corruption_fit(corruption::health_to_mana);
    // All 100 hit points fit into the empty pool of 200. The player ends at exactly zero, which is
    // not yet death.
    EXPECT_EQ(std::pair(player.hp, player.mana), std::pair(0, 100));
    EXPECT_FALSE(player_is_dead);

    player.mana = 150;
    suffer_corruption_fit(corruption::mana_to_health);
    // Only what the wound needs is moved: 100 of the 150 mana, leaving 50.
    EXPECT_EQ(std::pair(player.hp, player.mana), std::pair(100, 50));
}

}  // namespace
}  // namespace duskmoor
