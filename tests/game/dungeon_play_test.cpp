/*
 * Plays stretches of dungeon through keys and checks the state they leave behind. Three tests
 * follow one action to a known end, and the last sends random commands and checks after each one
 * that the level and the pack still agree with their own bookkeeping.
 */
#include "base/random/chance.h"
#include "base/text/strings.h"
#include "player/player.h"
#include "player/vitality.h"
#include "support/game_fixture.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

TEST_F(Game, CountedWalkAndRunCrossARoomAtTenGameTurnsAStep) {
    start_as_warrior();
    enter_empty_room();
    pass_turns(1);
    const position middle = player_position();
    const int started = game_turn;

    play("03;4");
    EXPECT_EQ(player_position(), (middle + position{0, -3}));
    play(".6");
    EXPECT_EQ(player_position(), (middle + position{0, 10}));
    // Three steps west and then thirteen east, from column -3 to column 10, are 16 steps.
    EXPECT_EQ(game_turn - started, 16 * 10);
}

TEST_F(Game, OneKeyDigsUntilTheWayIsClear) {
    start_as_warrior();
    enter_empty_room();
    const position heap = step(player_position(), direction::east);
    grid_set_feature(heap, terrain::rubble);

    // A single key press has to go on digging by itself. The counter must be back at 0, or
    // leftover repeats would run into the next command.
    play("T6");
    EXPECT_EQ(feature_at(heap), terrain::floor);
    EXPECT_EQ(repeat_counter, 0);
}

TEST_F(Game, ArrowFindsTheTargetOffTheCompassLines) {
    start_as_warrior();
    enter_empty_room();
    equip(make_object(launcher::war_bow));
    const char arrows = give(arrow::plain, 10);
    // Two rows and seven columns away is neither a straight line nor a diagonal, so a plain
    // direction key could not aim at it.
    const monster& dummy = place_dummy({2, 7});

    play(std::string{'f', arrows} + "*t");
    // The first shot and three repeats use four of the ten arrows, which leaves 6.
    play("nnn");
    EXPECT_LT(dummy.hp, dummy.max_hp);
    EXPECT_EQ(inventory[pack_slot(letter_of(arrow::plain) - 'a')].number, 6);
}

TEST_F(Game, RandomDungeonCommandsKeepThePackAndTheLevelSound) {
    // Repeated characters weight the draw: ";" fills 6 of the 30 places, so about one command in
    // five is a walk.
    constexpr std::string_view commands = ";;;;;;....-+++TBocDjs,gvfwtdkF";
    constexpr std::string_view answers = "12346789";
    start_as(race_id::elder_guardian, class_id::warrior);  // Who cannot be paralysed to death.
    level_hit_points.fill(5000);
    set_level(30);
    player.corruptions = {corruption::claws, corruption::poison_fangs};

    for (const int depth : {3, 10, 20}) {
        go_to_depth(depth);
        for (int turn = 0; turn < 150; ++turn) {
            player.hp = player.max_hp;
            const char command = random_element(commands);
            std::string keys{command};
            // These commands ask for an item before anything else, so they get one of the first
            // three list letters ahead of the direction.
            if (is_one_of(command, 'v', 'f', 'w', 't', 'd', 'k', 'F')) keys += list_letter(random_below(3));
            keys += random_element(answers);
            press(keys + "\033\033\033");

            ASSERT_EQ(monster_at(player_position()), nullptr) << keys;
            // The game keeps carried_weight as a stored total. Summing the stacks afresh catches a
            // command that moved an item without updating it.
            int weight = 0;
            for (const object& item : carried_items()) weight += item.stack_weight();
            ASSERT_EQ(carried_weight, weight) << keys;
        }
    }
}

}  // namespace
}  // namespace duskmoor
