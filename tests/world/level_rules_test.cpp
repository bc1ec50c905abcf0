// Sound, interruptions, the price of actions, recall, quests and traps.

#include <set>

#include "base/options.h"
#include "monsters/summon_type.h"
#include "player/pending_work.h"
#include "support/dungeon_fixture.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/quests.h"
#include "world/sound_flow.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using LevelRules = Dungeon;

TEST_F(LevelRules, SoundPassesDoorsButNotRubbleAndStartsEvenInRock) {
    draw_level({"#########", "#@+=1:2.#", "#########"});
    recompute_sound_flow();
    EXPECT_EQ(cell_at(spot('1')).flow_stamp, 0) << "the option is off";

    options.flow_by_sound = true;
    // The source is stamped whatever its feature, so a player standing inside rock can still be
    // heard.
    cell_at(spot('@')).feature = terrain::granite;
    recompute_sound_flow();
    EXPECT_EQ(cell_at(spot('@')).flow_stamp, 1);
    // Both door grids are crossed at one step each: 1 for '+', 2 for '=', 3 for the marker. The
    // rubble then stops the flow short of '2'.
    EXPECT_EQ(cell_at(spot('1')).flow_cost, 3);
    EXPECT_EQ(cell_at(spot('2')).flow_stamp, 0);

    forget_sound_flow();
    // Forgetting resets the pass counter as well as the stamps, so the next flow starts numbering
    // afresh.
    EXPECT_EQ(cell_at(spot('1')).flow_stamp + flow_pass, 0);
}

TEST_F(LevelRules, SoundCarries32StepsAndItsStampsKeepTheirOrder) {
    options.flow_by_sound = true;
    // The next pass gets 255, and the one after it has to renumber the old stamps.
    flow_pass = 254;
    set_player_position({5, 1});
    recompute_sound_flow();
    // A diagonal step costs the same as a straight one, so 32 columns and 4 rows come to 32. One
    // column further is out of reach and stays unstamped.
    EXPECT_EQ(cell_at({9, 33}).flow_cost, 32);
    EXPECT_EQ(cell_at({9, 34}).flow_stamp, 0);

    set_player_position({5, 64});
    recompute_sound_flow();
    // This grid is 63 columns from the new source, so it keeps its older stamp, lowered from 255
    // to 127. The new pass takes 128 and still ranks as the later one.
    EXPECT_EQ(cell_at({5, 1}).flow_stamp, 127);
    EXPECT_EQ(cell_at({5, 63}).flow_stamp, 128);
}

TEST_F(LevelRules, InterruptionEndsSearchingOnlyWhenAsked) {
    player.searching = true;
    interrupt_activity();
    EXPECT_TRUE(player.searching);
    // With nothing to interrupt, no redraw or update may be requested.
    EXPECT_TRUE(player.redraw_flags.none() && player.update_flags.none());

    rest_counter = rest_until_healed;
    run_counter = repeat_counter = 5;
    interrupt_activity(search_mode::stop);
    // Every counter must be back at zero, as any nonzero value, rest_until_healed included, makes
    // this condition true.
    EXPECT_FALSE(player.searching || rest_counter || run_counter || repeat_counter);
    EXPECT_TRUE(player.redraw_flags.has(REDRAW_STATE));
    EXPECT_TRUE(player.update_flags.has_all({UPDATE_BONUSES, UPDATE_LIGHT_RADIUS}));
}

TEST(EnergyCost, FallsWithSpeedAndHoldsOffTheScale) {
    // Speeds of 69 and below hold at 1000, negative ones included. Going from 110 to 120 halves
    // the cost from 100 to 50.
    for (const auto& [speed, cost] :
         {std::pair{-40, 1000}, {69, 1000}, {70, 500}, {110, 100}, {120, 50}, {250, 20}}) {
        EXPECT_EQ(energy_cost(speed), cost) << speed;
    }
    // The loop starts at 1 so that the slower neighbour is never below 0.
    for (int speed = 1; speed <= max_speed; ++speed) EXPECT_LE(energy_cost(speed), energy_cost(speed - 1));
}

TEST_F(LevelRules, RecallIsStartedAndCancelledAndMayResetItsDepth) {
    player.max_depth = 9;
    // Each toggle asks about resetting the depth and takes one key: 'n' keeps 9 on starting, 'y'
    // lowers it to 1 on cancelling.
    type("ny");
    toggle_recall("The scroll crumbles.");
    EXPECT_THAT(player.recall_countdown, testing::AllOf(testing::Ge(16), testing::Le(36)));
    EXPECT_EQ(player.max_depth, 9);

    toggle_recall("The scroll crumbles.");
    EXPECT_EQ(player.recall_countdown, 0);
    EXPECT_EQ(player.max_depth, 1);
    EXPECT_THAT(messages(),
                testing::IsSupersetOf({"The scroll crumbles.", "The air about you becomes charged...",
                                       "A tension leaves the air around you..."}));
}

class Quests : public Dungeon {
protected:
    // The races must exist before quest_init_fixed looks for guardians, and the quest count must
    // allow for them.
    Quests() {
        define_race('a', "Warden", "W:30:1:0:1 \n F:ALWAYS_GUARD");
        define_race('b', "Circler", "W:20:1:0:1 \n F:ALWAYS_GUARD");
        define_race('c', "Latecomer", "W:40:1:0:1 \n F:ALWAYS_GUARD");
        quest_count = max_quests;
        quest_init_fixed();
        current_depth = 30;
    }
};

TEST_F(Quests, GoToTheFirstTwoGuardiansButNeverLieInTheCirclesOrTheTown) {
    EXPECT_EQ(monster_race_table[quest_race_here()].name(), "Warden");
    // The sign of a depth is ignored, so -30 finds the quest at 30.
    EXPECT_TRUE(depth_has_quest(-30));
    EXPECT_FALSE(depth_has_quest(20));
    // Latecomer guards level 40 but comes third, after both quests have been given out.
    EXPECT_FALSE(depth_has_quest(40));

    // A quest with level 0 no longer holds its depth, and must not turn the town into a quest
    // level either. The race index then falls back to 0, meaning none.
    quest_table[0].level = 0;
    EXPECT_FALSE(depth_has_quest(30));
    EXPECT_FALSE(depth_has_quest(town_depth));
    EXPECT_EQ(quest_race_here(), 0);
}

TEST_F(Quests, TextsCountTheGuardians) {
    // The speakers return nothing, so their text is picked up as the latest message straight after
    // the call.
    const auto said_by = [](void (*speak)()) {
        speak();
        return last_message();
    };
    EXPECT_EQ(said_by(quest_level_warning), "Beware, this level is protected by Warden!");
    EXPECT_EQ(said_by(quest_remaining_text), "You still have to kill Warden.");
    quest_table[0].to_kill = 3;
    EXPECT_EQ(said_by(quest_level_warning), "Be warned, this level is guarded by 3 Wardens!");
    EXPECT_EQ(said_by(quest_remaining_text), "You still have to kill 2 Wardens.");
    // Of 3 to kill, 2 are dead, so 1 is left; the name turns singular but the number stays, unlike
    // in a quest for a single guardian.
    quest_table[0].killed = 2;
    EXPECT_EQ(said_by(quest_remaining_text), "You still have to kill 1 Warden.");

    level_theme = summon_type::undead;
    EXPECT_EQ(said_by(level_theme_feeling), "It smells like a morgue in here.");
}

TEST_F(Quests, NoTrapDoorLeadsPastAGuardianOrBelowTheBottom) {
    for (const auto& [depth, kinds] : {std::pair{29, 16u}, {30, 15u}, {bottom_depth, 15u}}) {
        current_depth = depth;
        std::set<terrain> traps;
        // These 8 x 60 = 480 grids give each kind so many chances that missing one is very
        // unlikely.
        for (position at : grids_in({1, 1, 8, 60})) {
            cell_at(at).feature = terrain::hidden_trap;
            reveal_trap_type(at);
            traps.insert(feature_at(at));
        }
        EXPECT_EQ(traps.size(), kinds) << depth;
        // A fall from 29 would still stop at the guardian's level 30. From 30 it would pass him,
        // and from the bottom there is nowhere to go, so one kind is missing there.
        EXPECT_EQ(traps.contains(terrain::trap_door), depth == 29);
    }
}

TEST_F(LevelRules, TrapsAreHiddenOnlyOnBareFloor) {
    draw_level({"#######", "#@a'.1#", "#######"});
    put_on_floor({.kind = define_kind({object_type::sword, 1}, "& Sword~"), .number = 1}, spot('1'));
    // The area reaches one grid beyond the level on all sides, so positions outside it must be
    // ignored too.
    for (position at : grids_in(level_bounds().grown(1))) plant_hidden_trap(at);
    // Only the empty floor grid turns into a trap. The marker's grid holds the sword and is drawn
    // as plain floor.
    EXPECT_THAT(level_picture(), ElementsAre("#######", "#@a'^.#", "#######"));
    // The player and the monster hide the feature beneath them in the picture, so their grids are
    // checked directly.
    EXPECT_EQ(feature_at(spot('@')), terrain::floor);
    EXPECT_EQ(feature_at(spot('a')), terrain::floor);
}

}  // namespace
}  // namespace duskmoor
