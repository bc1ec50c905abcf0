/*
 * Carries out the commands of the File menu. Starting a game, new or from a savefile, goes through
 * one routine that hands control to the game and does not come back; `game_started` therefore bars
 * a second start. Saving and leaving depend on `waiting_for_command`, so that a character in play
 * is not saved in the middle of a command.
 */
#include "frontend/win/file_menu.h"

#include "base/exits.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/program_state.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "frontend/win/host.h"
#include "frontend/win/program_files.h"
#include "frontend/win/window_record.h"
#include "game/game_start.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

bool character_in_play() { return game_started && character_exists; }

/// Tells the player why not, if not.
bool may_start_game(std::string_view while_playing) {
    if (!frontend_ready) {
        error_print("You cannot do that yet...");
    } else if (game_started) {
        error_print(while_playing);
    }
    return frontend_ready && !game_started;
}

[[noreturn]] void start_game(bool new_game) {
    game_started = true;
    // Keys typed before the game began would otherwise be read as its first commands.
    term_discard_keys();
    start_and_run_game(new_game);
}

bool save_between_commands() {
    // A message may stop the save for a key; until it goes on, the menu must not start another.
    const scoped_value busy(waiting_for_command, false);
    message_pending = false;
    const bool saved = save_game_and_report();
    term_refresh();
    return saved;
}

}  // namespace

void play_savefile(std::string_view path) {
    savefile_path = path;
    require_file(savefile_path);
    term_refresh();
    start_game(false);
}

bool can_save_now() { return character_in_play() && waiting_for_command; }

// Without a character in play there is nothing to save, so leaving is allowed even when the game
// waits for no command.
bool can_exit_now() { return !character_in_play() || waiting_for_command; }

void refuse_for_now() { error_print("You may not do that right now."); }

void new_game_chosen() {
    if (may_start_game("You can't start a new game while you're still playing!")) start_game(true);
}

file_question savefile_question(desktop_window* owner) {
    return {.owner = owner,
            .filter_name = "Save Files (*.)",
            .pattern = "*",
            .directory = save_dir,
            .file_name = savefile_path};
}

void open_game_chosen() {
    if (!may_start_game("You can't open a new game while you're still playing!")) return;
    // A cancelled dialog gives no path, and the menu command then returns with nothing changed.
    const auto path = host->ask_for_file(savefile_question(main_window().window.get()));
    if (path) play_savefile(*path);
}

void save_game_chosen() {
    if (!can_save_now()) return refuse_for_now();
    save_between_commands();
}

void exit_chosen() {
    if (!can_exit_now()) return refuse_for_now();
    // The order matters: without a character in play the save is skipped, and a save that fails
    // keeps the program running.
    if (!character_in_play() || save_between_commands()) quit_program();
}

}  // namespace duskmoor
