#include <benchmark/benchmark.h>

#include "base/options.h"
#include "base/random/generator.h"
#include "headless/definitions.h"
#include "headless/memory_terminal.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "world/generation/generator.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// The shipped data, and a terminal for what the generator has to say.
class generation_setting {
public:
    generation_setting() {
        terminal_.dismisses_more = true;
        define_shipped_data();
        for (monster_race& race : monster_race_table) race.max_alive = race.is_unique() ? 1 : 100;
        rng_seed(1);
    }

    ~generation_setting() { leave_level(); }

    static void leave_level() {
        clear_object_list();
        remove_non_allied_monsters();
    }

private:
    memory_terminal terminal_;
    scoped_value<bool> additive_{rng_quick_mode, false};
    scoped_value<int> depth_{current_depth, town_depth};
};

/// One try at a level of full size, at each depth from 1 to 100 in turn.
void level_try(benchmark::State& state) {
    const generation_setting setting;
    const scoped_value full_size(options.small_levels, false);
    for (auto _ : state) {
        current_depth = current_depth % 100 + 1;
        try_to_generate_level(true);
        generation_setting::leave_level();
    }
}
BENCHMARK(level_try)->Unit(benchmark::kMillisecond)->Iterations(1000);

/// The wait at a staircase to depth 20, with all the dull levels that are thrown away.
void level_arrival(benchmark::State& state) {
    const generation_setting setting;
    current_depth = 20;
    for (auto _ : state) {
        generate_level();
        generation_setting::leave_level();
    }
}
BENCHMARK(level_arrival)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace duskmoor
