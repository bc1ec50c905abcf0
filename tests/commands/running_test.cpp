/*
 * Starts runs on small maps and checks where they end and how many steps they take. run() marks
 * the whole level as remembered, gives the command and then advances the run until its counter
 * reaches zero. Digits in the maps name the grids where a run should stop or where something is
 * placed beside its path.
 */
#include "commands/running.h"

#include "base/input/command_request.h"
#include "base/options.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/activity.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

class Run : public Command {
protected:
    /// Runs on a level that the player has mapped, and returns the number of steps.
    int run(std::string_view key) {
        for (const position grid : grids_in(level_bounds())) cell_at(grid).set(grid_flag::remembered);
        // The command takes the first step itself. Each step costs 100 energy, so the sum divided
        // by 100 counts them, and a refused run gives 0.
        int energy = perform(run_command, key);
        while (run_counter > 0) energy += perform([] { advance_run(); });
        return energy / 100;
    }
};

TEST_F(Run, FollowsBendsCuttingCornersByOptionAndStopsAtAJunction) {
    for (const bool cut : {true, false}) {
        options.find_cut = cut;
        draw_level({"##########",  //
                    "#@...#####",  //
                    "####.###.#",  //
                    "####...12#",  //
                    "########.#",  //
                    "##########"});
        // Cutting goes diagonally past both bends and saves one step at each. The run ends at '1',
        // a grid short of the fork at '2'.
        EXPECT_EQ(run("6"), cut ? 6 : 8);
        EXPECT_EQ(player_position(), spot('1'));
    }
}

TEST_F(Run, FollowsAWallUntilItOpensOrTheRoomEnds) {
    draw_level({"##########",  //
                "#####.####",  //
                "#@..1....#",  //
                "#2......3#",  //
                "#........#",  //
                "##########"});
    run("6");
    // The gap in the north wall is diagonally ahead of '1', so the run halts before passing it.
    EXPECT_EQ(player_position(), spot('1'));
    move_player_to(spot('2'));
    run("6");
    // Row '2' touches no wall on either side, so only the far end of the room stops this run.
    EXPECT_EQ(player_position(), spot('3'));

    EXPECT_EQ(run("6"), 0);
    EXPECT_EQ(said, "You cannot run in that direction.");
}

TEST_F(Run, EntersACorridorAskewAndFollowsIt) {
    draw_level({"########",  //
                "###...1#",  //
                "#.@#####",  //
                "#..#####",  //
                "########"});
    // The first diagonal step enters the corridor, which then leads east to its dead end.
    run("9");
    EXPECT_EQ(player_position(), spot('1'));
}

TEST_F(Run, StopsBesideWhateverDeservesALook) {
    const auto stops_for = [this](const std::function<void(position)>& put) {
        draw_level({"#########",  //
                    "#.......#",  //
                    "#...2...#",  //
                    "#@.1....#",  //
                    "#.......#",  //
                    "#########"});
        // Placed after the level is drawn, since drawing replaces what was there. From '1' the
        // grid '2' is diagonally ahead.
        put(spot('2'));
        run("6");
        return player_position() == spot('1');
    };
    const auto stops_at = [&](terrain what) {
        return stops_for([what](position grid) { cell_at(grid).feature = what; });
    };
    EXPECT_TRUE(stops_for([](position grid) { put_on_floor(some(food::meal), grid); }));
    EXPECT_TRUE(stops_for([this](position grid) { place_monster('a', grid); }));
    for (const terrain what : {terrain::pit, terrain::down_stairs, terrain::first_shop, terrain::water}) {
        EXPECT_TRUE(stops_at(what)) << to_int(what);
    }
    // A halt here would give away a trap that the player has not found.
    EXPECT_FALSE(stops_at(terrain::hidden_trap));
    EXPECT_FALSE(stops_at(terrain::open_door));

    // Reversing both options reverses both results: the door now stops the run and the stairs do
    // not.
    options.find_ignore_doors = false;
    options.find_ignore_stairs = true;
    EXPECT_TRUE(stops_at(terrain::open_door));
    EXPECT_FALSE(stops_at(terrain::down_stairs));
}

TEST_F(Run, CountLimitsTheRunAndConfusionForbidsIt) {
    cmd_count = 4;
    // A count of 4 allows three steps and a count of 1 none.
    EXPECT_EQ(run("6"), 3);
    cmd_count = 1;
    EXPECT_EQ(run("6"), 0);

    player.timed[timed::confused] = 5;
    // No key is supplied, so the refusal has to come before any direction is asked for.
    EXPECT_EQ(run(""), 0);
    EXPECT_EQ(said, "You are too confused!");
}

}  // namespace
}  // namespace duskmoor
