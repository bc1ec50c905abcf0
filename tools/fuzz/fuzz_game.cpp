#include "fuzz_game.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "base/file_handle.h"
#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/input/read_key.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/random/generator.h"
#include "base/terminal/term.h"
#include "data/monster_race.h"
#include "headless/definitions.h"
#include "headless/memory_terminal.h"
#include "headless/temporary_lib.h"
#include "world/game_state.h"
#include "world/generation/generator.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

struct fuzz_game {
    fuzz_game() {
        terminal.dismisses_more = true;
        define_shipped_data();
        for (monster_race& race : monster_race_table) race.max_alive = new_game_alive_limit(race);
    }

    /// Each input starts from the same game, whatever the one before it bound, switched or showed.
    void start_afresh() {
        terminal.next_key = [] { return key::escape; };
        terminal.on_wait = nullptr;
        restore_default_options();
        clear_macros();
        clear_keymaps();
        // Dismissed with the keys of no macro, so that a message still shown waits for nobody.
        message_flush();
        term_discard_keys();
        keymap_pending.reset();
        term_blank_screen();
        clear_message_log();
    }

    temporary_lib lib;
    memory_terminal terminal;
};

fuzz_game& the_fuzz_game() {
    // Never destroyed before the exit, which removes the lib tree.
    static fuzz_game game;
    return game;
}

}  // namespace

void ready_fuzz_game() { the_fuzz_game().start_afresh(); }

memory_terminal& fuzz_terminal() { return the_fuzz_game().terminal; }

void ready_fuzz_level(int depth) {
    ready_fuzz_game();
    static bool made = false;
    if (std::exchange(made, true)) return;
    // A seed of its own, so that every run meets the same level.
    rng_seed(1);
    options.small_levels = false;
    current_depth = monster_level = object_level = depth;
    game_turn = 1;
    generate_level();
}

void write_lib_file(const std::string& path, fuzz_input content) {
    if (!path.starts_with(the_fuzz_game().lib.path())) throw std::logic_error(path + " lies outside the lib");
    path_remove(path);
    file_handle file = handle_create(path);
    if (!succeeded(handle_write(file, content)) || !succeeded(handle_close(file)))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace duskmoor
