/*
 * Types keys into direction prompts and the look and target cursor, on a small drawn level, and
 * checks the lines shown, the target chosen and the bells rung. A command first passes through the
 * repeat code, so a repeated one can answer its prompts from what was stored. The target, the
 * stored direction and the tracked monster are shared state that one step of a test hands to the
 * next.
 */
#include "player/targeting.h"

#include <gmock/gmock.h>

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/options.h"
#include "player/grid_description.h"
#include "support/objects_fixture.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Targeting : public Objects {
protected:
    Targeting() {
        // With the bell on, a refused key can be counted.
        options.ring_bell = true;
        define_race('a', "ant");
        define_race('w', "witch", "F:FEMALE");
        // The wall in the fourth row cuts 'z' off from the player. The signs '^' and '=' mark
        // grids whose true nature the descriptions must not tell.
        draw_level({"##########", "#..w.....#", "#........#", "#.@a..#z.#", "#^.=...>.#", "##########"});
    }

    /// Begins a command; 'n' repeats the one before.
    static void begin_command(char key) {
        command_key = key;
        // Clearing the direction means an answer can only come from the keys typed or from the
        // repeat.
        stored_direction = direction::none;
        cmd_repeat_process();
    }

    /// The lines shown for the keys, without their key help.
    std::vector<std::string> lines_for(std::string_view keys, selection_mode mode = selection_mode::look) {
        prompts_seen.clear();
        type(keys);
        run_target_selection(mode);
        // All keys must be used up, which shows that the selection ended at the last key and not
        // before.
        EXPECT_EQ(terminal.keys_left(), "");
        std::vector<std::string> lines;
        for (const std::string& line : prompts_seen) lines.push_back(line.substr(0, line.find(" [")));
        return lines;
    }
};

TEST_F(Targeting, AStepIsAskedForOnceAndThenRepeated) {
    begin_command('o');
    // The 'x' is refused with a bell and '6' means east. The later calls have no keys to read, so
    // their answers must be stored ones.
    type("x6");
    EXPECT_EQ(ask_repeatable_direction(), direction::east);
    EXPECT_EQ(terminal.bells_rung, 1);
    EXPECT_EQ(ask_repeatable_direction(), direction::east);
    begin_command('n');
    EXPECT_EQ(ask_repeatable_direction(), direction::east);

    // For a step, '5' gives no direction, just like Escape.
    for (const char* refusal : {"5", "\x1b"}) {
        begin_command('o');
        type(refusal);
        EXPECT_EQ(ask_repeatable_direction(), std::nullopt);
    }
}

TEST_F(Targeting, ConfusionSpoilsMostStepsAndNearlyEveryAim) {
    player.timed[timed::confused] = 10;
    stored_direction = direction::east;
    int true_steps = 0;
    int true_aims = 0;
    for (int i = 0; i < 1600; ++i) {
        true_steps += ask_repeatable_direction() == direction::east;
        true_aims += ask_aim_direction() == direction::east;
    }
    // A quarter of the steps go true, and of the 1200 random ones an eighth happen to go east, so
    // 400 + 150 = 550. Aims are all random, hence 1600 / 8 = 200. The margins are about three
    // standard deviations wide, since the rolls differ from run to run.
    EXPECT_NEAR(true_steps, 400 + 1200 / 8, 60);
    EXPECT_NEAR(true_aims, 1600 / 8, 45);
}

TEST_F(Targeting, AimingAtTheTargetNeedsOneThatCanBeHit) {
    begin_command('f');
    // The first 't' rings the bell because there is no target yet, '*' opens the selection, and
    // the second 't' takes the ant, which is offered first.
    type("t*t");
    EXPECT_EQ(ask_aim_direction(), direction::here);
    EXPECT_EQ(terminal.bells_rung, 1);
    EXPECT_EQ(target_monster, index_of(monster_at('a')));
    EXPECT_EQ(health_tracked_monster, target_monster);

    begin_command('n');
    EXPECT_EQ(ask_aim_direction(), direction::here);
    // With this option a new command takes the standing target without reading a key.
    options.use_old_target = true;
    begin_command('f');
    EXPECT_EQ(ask_aim_direction(), direction::here);

    // Without its target a repeated command asks again, and keeps the new answer.
    remove_monster(monster_at('a'));
    begin_command('n');
    type("8");
    EXPECT_EQ(ask_aim_direction(), direction::north);
    begin_command('n');
    EXPECT_EQ(ask_aim_direction(), direction::north);

    // The retargeting call asks for a key even though north is stored.
    type("2");
    EXPECT_EQ(ask_aim_direction_retarget(), direction::south);
}

TEST_F(Targeting, OnlyMonstersInTheLineOfFireAreOffered) {
    // Being visible is not enough: 'z' must still be left out because of the wall.
    monster_at('z').visible = true;
    EXPECT_THAT(
        lines_for("++-q", selection_mode::target),
        ElementsAre(HasSubstr("an ant"), HasSubstr("a witch"), HasSubstr("an ant"), HasSubstr("a witch")));
    options.expand_list = false;
    // Without the expanded list the selection ends after the last monster instead of wrapping
    // round to the first, so no closing 'q' is needed.
    EXPECT_EQ(lines_for("++", selection_mode::target).size(), 2);
    EXPECT_EQ(target_monster, 0);
}

TEST_F(Targeting, DirectionKeysJumpAmongTheThingsOfInterest) {
    // The staircase counts as a thing of interest once it is remembered.
    cell_at(spot('>')).set(grid_flag::remembered);
    monster_at('w').allegiance = monster_allegiance::neutral;
    // The bell is for 't', as a bare floor cannot be targeted here. '4' finds nothing to the left
    // and leaves the cursor where it is, in silence.
    EXPECT_THAT(lines_for("t4686q"),
                ElementsAre("You are on a bare floor", "You are on a bare floor", "You are on a bare floor",
                            "You see an ant (unhurt) ", "You see a witch (unhurt)  (neutral)",
                            "You see a staircase leading down"));
    EXPECT_EQ(terminal.bells_rung, 1);
}

TEST_F(Targeting, TheFreeCursorGivesNothingAwayAndTargetsPlaces) {
    // The first '1' reaches '^' and the second is held there by the border. 'p' goes back to the
    // player, and '3' reaches '=', which is described as plain wall but can still be targeted as a
    // place.
    EXPECT_THAT(lines_for("o11p3t"),
                ElementsAre("You are on a bare floor", "You are on a bare floor", "You see a bare floor",
                            "You see a bare floor", "You are on a bare floor", "You see a granite wall"));
    EXPECT_EQ(target_monster, location_target);
    EXPECT_EQ(target_position, spot('='));

    darken_level();
    EXPECT_EQ(lines_for("o8q").back(), "You see a bare floor");
    // Darkness alone leaves the floor known, but once the view is dropped the same grid is unknown
    // and the target no longer holds.
    drop_player_view();
    EXPECT_EQ(lines_for("o8q").back(), "You see an unknown grid");
    EXPECT_FALSE(current_target_valid());
}

TEST_F(Targeting, SpaceWalksDownThroughAGrid) {
    monster& witch = monster_at('w');
    witch.hp = 24;
    add_object_to_monster(some(food::meal), index_of(witch));
    // The pair is added last but described first, so newer objects come before older ones.
    add_object_to_monster(some(food::meal, 2), index_of(witch));
    put_on_floor(some(food::meal, 3), spot('w')).seen = true;
    grid_set_feature(spot('w'), terrain::up_stairs);

    // A space goes one layer down, from the monster to its objects, the floor and the terrain, and
    // Return goes back to the top. The pronoun follows the thing named before: "She" for the
    // witch, "They" for three meals.
    EXPECT_THAT(lines_for("8    \rq"),
                ElementsAre(StartsWith("You are"), "You see a witch (badly wounded) ",
                            "She is carrying 2 Meals", "She is also carrying a Meal", "She is on 3 Meals",
                            "They are on a staircase leading up", StartsWith("You see a witch")));
}

TEST_F(Targeting, RecallGivesTheScreenBack) {
    lines_for("rrq", selection_mode::target);
    // The full prompt is read here because lines_for cuts off the key help. The second 'r' closes
    // the recall, after which the first screen must be back.
    EXPECT_THAT(prompts_seen[1], StartsWith("The ant ('a')/('a'):  [r,q,t,p,o"));
    EXPECT_NE(screens_seen[1], screens_seen[0]);
    EXPECT_EQ(screens_seen[2], screens_seen[0]);
}

TEST_F(Targeting, HallucinationsHideEverything) {
    player.timed[timed::hallucinating] = 10;
    EXPECT_THAT(lines_for("6q", selection_mode::target),
                ElementsAre("You are on something strange", "You see something strange"));
}

TEST_F(Targeting, HealthIsPutIntoWords) {
    monster& ant = monster_at('a');
    const std::pair<int, std::string_view> cases[] = {{100, "unhurt"},          {99, "somewhat wounded"},
                                                      {60, "somewhat wounded"}, {25, "wounded"},
                                                      {10, "badly wounded"},    {9, "almost dead"}};
    // Each lower bound belongs to the better grade: 60, 25 and 10 still earn it, while 9 falls to
    // the last.
    for (const auto& [hp, words] : cases) {
        ant.hp = hp;
        EXPECT_EQ(monster_health_words(ant), words);
    }
    // The ant keeps the 9 hit points of the last case, so only the wording changes.
    race_of(ant).flags.set(race_flag::DEVIL);
    EXPECT_EQ(monster_health_words(ant), "almost destroyed");
}

TEST_F(Targeting, APickedPointStaysWithinTheBorder) {
    // From {3, 2} the cursor goes to {2, 1}, then stops at {1, 1} inside the border. 'x' is passed
    // over, '6' moves to {1, 2} and the space accepts it. Escape is left for the second call.
    type("777x6 \x1b");
    EXPECT_EQ(pick_map_location(), (position{1, 2}));
    EXPECT_EQ(pick_map_location(), std::nullopt);
}

}  // namespace
}  // namespace duskmoor
