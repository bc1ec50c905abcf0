/*
 * Times a round trip through the savefile: a crammed level is encoded, written and loaded back
 * into the same globals, so each pass after the first saves what the one before it loaded.
 */
#include <benchmark/benchmark.h>

#include "base/file_handle.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "files/savefile/savefile.h"
#include "files/savefile/savefile_body.h"
#include "headless/definitions.h"
#include "headless/memory_terminal.h"
#include "monsters/monster_list.h"
#include "monsters/population.h"
#include "objects/creation.h"
#include "objects/object_list.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/generation/generator.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// Makes a level of full size, and fills the lists of monsters and objects to the brim.
void make_full_level() {
    for (monster_race& race : monster_race_table) race.max_alive = race.is_unique() ? 1 : 100;
    generate_level();

    // A copy, taken once the level has monsters; slot 1 must be in use by then.
    const monster model = monster_list[1];
    for (position at : grids_in(level_interior())) {
        if (!grid_is_bare_floor(at)) continue;
        if (object_list_top < object_list_size) put_random_object_on_floor(at);
        // Only the monsters stop here; later grids can still receive objects until that list is
        // full too.
        if (monster_list_end == monster_list_size) continue;
        monster& copy = monster_list[allocate_monster_slot()] = model;
        // Without this, each copy would claim the model's carried objects as its own.
        copy.first_object = 0;
        copy.set_position(at);
    }
}

/// Writes a full level and reads it back, without the wait for the disk.
void save_and_load(benchmark::State& state) {
    memory_terminal terminal;
    terminal.dismisses_more = true;
    const temporary_file file;
    const scoped_value path(savefile_path, file.path());
    const scoped_value additive(rng_quick_mode, false);
    const scoped_value full_size(options.small_levels, false);
    const scoped_value depth(current_depth, 40);
    const scoped_value level(player.level, 1);
    const scoped_value turn(game_turn, 1);
    define_shipped_data();
    rng_seed(1);
    make_full_level();

    for (auto _ : state) {
        // handle_create opens with O_EXCL and fails if the file exists, so the file of the pass
        // before has to go first.
        path_remove(savefile_path);
        // The unnamed handle is closed at the end of this statement, before the load opens the
        // file. A failed creation yields an empty handle, which handle_write answers with
        // bad_argument.
        const bool saved = succeeded(handle_write(handle_create(savefile_path), encode_savefile()));
        if (saved && load_character_from_savefile()) continue;
        state.SkipWithError("the game did not come back");
        break;
    }

    clear_object_list();
    remove_non_allied_monsters();
    savefile_holds_character = false;
}
BENCHMARK(save_and_load)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

}  // namespace duskmoor
