/*
 * Times single steps of the player through the headless game, from key to screen. A new game in a
 * temporary folder is sent to depth 3 and given 100 monsters, then keys for steps to and fro are
 * pressed in batches of 50, each key counting as one iteration.
 */
#include <benchmark/benchmark.h>

#include "base/random/generator.h"
#include "headless/creation_keys.h"
#include "headless/game_driver.h"
#include "headless/temporary_lib.h"
#include "monsters/monster_list.h"
#include "monsters/population.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

void fill_level_with_monsters(int count) {
    while (live_monster_count < count) create_random_monster_away(max_sight, true);
    // Creation may overshoot the count; the test is repeated for each monster, so removal stops at
    // exactly the number wanted.
    for (monster& creature : live_monsters()) {
        if (live_monster_count > count) remove_monster(creature);
    }
}

/// The keys for a step onto free floor and for the step back.
std::string there_and_back() {
    for (const direction way : compass_directions) {
        // Opposite directions add up to 10: a step with '4' is undone by '6'.
        if (grid_is_bare_floor(step(player_position(), way)))
            return {static_cast<char>('0' + to_int(way)), static_cast<char>('0' + 10 - to_int(way))};
    }
    return {};
}

/// From a movement key to the refreshed screen, with 100 monsters on the level.
void player_step(benchmark::State& state) {
    constexpr int steps_in_batch = 50;

    const temporary_lib lib;
    memory_terminal terminal;
    terminal.dismisses_more = true;
    game_driver game(terminal);
    game.start_new_game(1);
    create_by_keys(game, {});

    current_depth = 3;
    leaving_level = true;
    game.press(" ");
    fill_level_with_monsters(100);

    const int arrival_turn = game_turn;
    std::string keys;
    // The player stands still while the keys are gathered, so 25 calls repeat one pair of steps.
    for (int i = 0; i < steps_in_batch / 2; ++i) keys += there_and_back();
    while (state.KeepRunningBatch(steps_in_batch)) {
        player.hp = player.max_hp = 30000;
        game.press(keys);
    }

    // Catches a walk that stalled, as when no bare floor adjoined the player and the keys are
    // empty: fewer game turns than steps have then passed.
    if (!game.awaits_command() || game_turn - arrival_turn < state.iterations())
        state.SkipWithError("the player did not keep walking");
    state.counters["monsters"] = live_monster_count;
}
BENCHMARK(player_step)->Unit(benchmark::kMicrosecond)->Iterations(2000)->MeasureProcessCPUTime();

}  // namespace
}  // namespace duskmoor
