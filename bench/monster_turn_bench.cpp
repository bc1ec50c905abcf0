/*
 * Times the monsters' share of a player turn with 60 to 480 monsters awake. Setup builds one
 * level, gathers a crowd around the player and takes a snapshot; before each timed pass the
 * snapshot is put back with the clock paused, so that the passes start from the same creatures and
 * grids. The level lives in the game's globals, so only one such level can be in use at a time.
 * The random generator is seeded once and not put back, so passes begin alike but may play out
 * differently.
 */
#include <benchmark/benchmark.h>

#include "base/options.h"
#include "base/random/generator.h"
#include "base/scoped_value.h"
#include "headless/definitions.h"
#include "headless/memory_terminal.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/population.h"
#include "monsters/turn/monster_turn.h"
#include "monsters/visibility.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/vitality.h"
#include "world/game_state.h"
#include "world/generation/generator.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr int crowd_depth = 40;
constexpr int unending_hit_points = 30000;

/// A level of full size whose monsters are all awake and on the player's trail, and which can be put
/// back as it was after they have moved.
class crowded_level {
public:
    explicit crowded_level(int monsters) {
        terminal_.dismisses_more = true;
        define_shipped_data();
        for (monster_race& race : monster_race_table) race.max_alive = race.is_unique() ? 1 : 100;
        rng_seed(1);
        player.level = player.max_level = 30;
        player.stat_max.fill(18);
        player.stat_cur.fill(18);
        player.exp_factor = 100;
        level_hit_points.fill(unending_hit_points);
        options.small_levels = options.empty_levels = false;
        generate_level();
        gather_crowd(monsters);
        keep_player_on_panel();
        compute_player_view();
        refresh_all_monster_visibility(true);
        start_ = take_snapshot();
    }

    // This body runs before the scoped members hand back the globals they hold, so the lists are
    // emptied while the level is still in place. No scoped member covers the race table, whose
    // max_alive and vision were changed during setup, hence the second call to define the data.
    ~crowded_level() {
        drop_player_view();
        clear_object_list();
        remove_non_allied_monsters();
        define_shipped_data();
    }

    void put_back() const {
        drop_player_view();
        player = start_.character;
        player.hp = player.max_hp = unending_hit_points;
        set_player_position(start_.at);
        grid_rows = start_.grids;
        monster_list = start_.monsters;
        monster_list_end = start_.list_end;
        live_monster_count = start_.count;
        // Starts at the limit, not at a saved value, which leaves no room under it for newborn
        // monsters to swell the crowd.
        breeder_count = breeder_limit;
        // The snapshot leaves out the tallies in the race table, so they are counted anew from the
        // restored list: three live monsters of one race give it an alive of 3.
        for (monster_race& race : monster_race_table) race.alive = 0;
        for (const monster& creature : live_monsters()) ++race_of(creature).alive;
        // The snapshot was taken after gather_crowd had emptied the object list, so whatever a
        // pass has dropped must go as well.
        clear_object_list();
        compute_player_view();
        leaving_level = player_is_dead = false;
        current_depth = crowd_depth;
    }

private:
    struct snapshot {
        player_record character;
        position at;
        decltype(grid_rows) grids;
        decltype(monster_list) monsters;
        monster_index list_end;
        int count;
    };

    static snapshot take_snapshot() {
        return {player, player_position(), grid_rows, monster_list, monster_list_end, live_monster_count};
    }

    static void gather_crowd(int monsters) {
        clear_object_list();
        for (monster& creature : live_monsters()) remove_monster(creature, false);
        // Closes the gaps left by the removals, as the trimming below takes a monster's index for
        // its place in the count.
        compress_monster_list(0);
        const rectangle earshot = rectangle::around(player_position(), 66).clipped_to(level_interior());
        while (live_monster_count < monsters) {
            create_random_monster_at(find_random_grid(earshot, grid_is_empty).value(), {});
        }
        // One creation can add several monsters and overshoot. If 60 are wanted and the last call
        // raises the count from 58 to 63, those at indices 61 to 63 are removed.
        for (monster& creature : live_monsters()) {
            if (index_of(creature) > monsters) remove_monster(creature, false);
        }
        for (monster& creature : live_monsters()) {
            // Spreads the energies below the acting threshold, so that the crowd does not act all
            // in the same game turn.
            creature.energy = energy_to_act - randint(full_turn_cost);
            creature.move_flags = {};
            race_of(creature).vision = monster_distance_limit;
        }
    }

    memory_terminal terminal_;
    // These are set up before the constructor's body runs, so that it fills in a blank player and
    // blank options, not those of an earlier benchmark.
    scoped_value<bool> additive_{rng_quick_mode, false};
    scoped_value<bool> playing_{game_playing, true};
    scoped_value<bool> exists_{level_exists, false};
    scoped_value<int> depth_{current_depth, crowd_depth};
    scoped_value<option_values> options_{options, {}};
    scoped_value<player_record> player_{player, {}};
    snapshot start_;
};

/// The monsters' share of one player turn at normal speed, by the number of monsters awake.
void crowded_turn(benchmark::State& state) {
    const crowded_level level(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        level.put_back();
        state.ResumeTiming();
        // Runs as many game turns as energy_per_game_turn needs to add up to full_turn_cost. The
        // pending work is timed too.
        for (int energy = 0; energy < full_turn_cost; energy += energy_per_game_turn) {
            pet_count = pet_level_sum = 0;
            run_monster_turns();
            run_pending_work();
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(crowded_turn)
    ->Unit(benchmark::kMillisecond)
    ->Arg(60)
    ->Arg(120)
    ->Arg(240)
    ->Arg(480)
    ->Iterations(2000)
    ->Complexity();

}  // namespace
}  // namespace duskmoor
