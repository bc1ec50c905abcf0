/*
 * Checks what happens around the player's actions: the time they cost, when rest stops, what is
 * tidied up between turns, arrival on a new level, and death. The fixture puts a warrior in an
 * empty room and lets one turn pass before each test. Time is measured in game turns, ten to a
 * player turn at normal speed.
 */
#include <gmock/gmock.h>

#include "base/input/keys.h"
#include "base/options.h"
#include "game/game_start.h"
#include "magic/player_damage.h"
#include "objects/object_list.h"
#include "player/hunger.h"
#include "player/timed_effects.h"
#include "support/game_fixture.h"
#include "world/activity.h"
#include "world/cheat_marks.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

class LevelLoop : public Game {
protected:
    LevelLoop() {
        start_as_warrior();
        enter_empty_room();
        pass_turns(1);
    }

    int turns_taken_by(std::string_view keys) {
        const int before = game_turn;
        play(keys);
        return game_turn - before;
    }

    /// The player's next action is the last.
    void die() {
        // Zero hit points is not yet death, but the poison takes more during the turn that the key
        // passes.
        player.hp = 0;
        player.timed[timed::poisoned] = 10;
        press(",");
    }
};

TEST_F(LevelLoop, ActionsCostEnergyAndSpeedMakesStepsCheap) {
    pass_turns(10);
    EXPECT_EQ(turns_taken_by("V\033 "), 0);
    EXPECT_EQ(turns_taken_by("46"), 20);
    EXPECT_EQ(turns_taken_by("05s"), 50);
    // Ten for the command and twenty rests of ten make 210.
    EXPECT_EQ(turns_taken_by("R20\r"), 210) << "the command, then twenty turns";

    // At this speed two steps cost 10 game turns, 5 each instead of 10.
    change_timed_counter(timed::hastened, 100);
    EXPECT_EQ(turns_taken_by("46"), 10);

    // Five counts take 50 game turns although the player is still hastened: the counter runs on
    // normal time, not on the player's speed.
    change_timed_counter(timed::paralyzed, 5);
    EXPECT_EQ(turns_taken_by(" "), 50);
}

TEST_F(LevelLoop, RestEndsAtItsGoalOrAtAKey) {
    player.hp -= 3;
    // Blindness outlasts the missing hit points, so the two goals can be told apart: "*" stops at
    // full health and "&" goes on until the blindness is gone.
    change_timed_counter(timed::blind, 2000);
    play("R*\r");
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_TRUE(player.is(timed::blind));
    play("R&\r");
    EXPECT_FALSE(player.is(timed::blind));

    const int before = game_turn;
    press("R40");
    // The extra key is already waiting when the rest begins. With 32 of 40 turns left, 8 have been
    // rested: 80 game turns and 10 for the command make 90, within the limit of 100.
    game.press_at_once("\rx");
    EXPECT_EQ(last_message(), "Cancelled.");
    EXPECT_LE(game_turn - before, 100) << "the key is noticed with 32 turns left";
}

TEST_F(LevelLoop, OverflowingPackDropsItsLastItem) {
    object oil = make_object(flask::oil);
    while (inventory[slot::overflow].empty()) add_to_pack(oil, pack_merge::never);
    player.notice_flags = {};
    settle();
    EXPECT_TRUE(was_told("Your pack overflows!"));
    EXPECT_TRUE(inventory[slot::overflow].empty());
    EXPECT_EQ(objects_at(player_position()).size(), 1);
}

TEST_F(LevelLoop, DetectedMonsterFadesAfterTheNextAction) {
    // Invisible and cold-blooded, so neither plain sight nor infravision can keep it in view once
    // the detection fades.
    monster& dummy = place_dummy({0, 3}, "F:INVISIBLE | COLD_BLOOD");
    dummy.move_flags.set({move_flag::detected_shown, move_flag::detected_now});
    dummy.visible = monster_marks_pending = true;
    pass_turns(1);
    EXPECT_TRUE(dummy.visible);
    pass_turns(1);
    EXPECT_FALSE(dummy.visible);
}

TEST_F(LevelLoop, StairsAreConnectedButNeverPastAGuardian) {
    options.auto_scum = false;
    make_up_stairs = true;
    go_to_depth(2);
    EXPECT_EQ(feature_at(player_position()), terrain::up_stairs);
    EXPECT_EQ(player.max_depth, 2);

    change_timed_counter(timed::invulnerable, 100);
    make_down_stairs = true;
    go_to_depth(quest_table[0].level);
    // The request for stairs is refused on the guardian's level, but it is still used up, so it
    // cannot take effect on a later level.
    EXPECT_NE(feature_at(player_position()), terrain::down_stairs);
    EXPECT_TRUE(was_told("this level is protected by"));
    EXPECT_FALSE(make_down_stairs);
}

TEST_F(LevelLoop, RitualSavesOnceAtTheCostOfAllBelongings) {
    player.ritual_done = true;
    player.recall_countdown = 20;
    die();
    ASSERT_TRUE(game.awaits_command());
    EXPECT_TRUE(in_town());
    EXPECT_EQ(player.hp, player.max_hp);
    EXPECT_EQ(player.gold, 100);
    // None of the three should be below zero, so one sum checks that all are empty, including the
    // recall set above.
    EXPECT_EQ(pack_count + equipment_count + player.recall_countdown, 0);
    EXPECT_FALSE(player.is(timed::poisoned));

    // The same death again, now without the ritual, has to be final.
    die();
    EXPECT_TRUE(player_is_dead);
    EXPECT_EQ(death_cause_text, "poison");
}

TEST_F(LevelLoop, DebugOptionsMayRefuseDeath) {
    options.debug_live = true;
    die();
    for (int i = 0; i < 3 && !shows("Die? "); ++i) press("\033");
    answer("Die? ", "n");
    EXPECT_TRUE(game.awaits_command() && in_town());
    EXPECT_EQ(cheat_marks, 1);
    EXPECT_EQ(player.age, 1);
    // Unlike the ritual, refusing death here leaves the player with belongings.
    EXPECT_GT(pack_count, 0);
}

}  // namespace
}  // namespace duskmoor
