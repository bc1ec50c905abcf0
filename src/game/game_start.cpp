/*
 * Runs a whole game, from loading or creating a character to the end of the program.
 * `start_and_run_game` gets a character first, then rebuilds what depends on it, and then stays in
 * the level loop until the player stops or dies for good. The order is strict: the random seeds
 * must exist before flavours and recipes are made from them, and the character before its
 * preference files can be named. `level_exists` tells the preparation whether a level is already
 * there or has to be generated.
 */
#include "game/game_start.h"

#include <ctime>
#include <string>
#include <vector>

#include "base/exits.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/random/generator.h"
#include "base/screens/colour_text_screen.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "files/character_name.h"
#include "files/end_of_game.h"
#include "files/file_stem.h"
#include "files/pref_file.h"
#include "files/savefile/savefile.h"
#include "game/base_hooks.h"
#include "game/level_loop.h"
#include "game/revival.h"
#include "monsters/monster_list.h"
#include "objects/flavours.h"
#include "objects/glyphs.h"
#include "objects/object_list.h"
#include "objects/recipes.h"
#include "player/creation/creation.h"
#include "player/pending_work.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"
#include "player/tables/spells.h"
#include "player/targeting.h"
#include "world/game_state.h"
#include "world/generation/generator.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/tracking.h"
#include "world/upward_calls.h"
#include "world/view.h"

namespace duskmoor {
namespace {

void seed_from_clock() {
    // Turned off as the generator is seeded, so that later draws come from the full generator. The
    // clock counts in seconds, so two starts within the same second get the same seed.
    rng_quick_mode = false;
    rng_seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

void tell_opening_story() {
    message_show_flush("You have a received a letter.");
    // The arrival takes the same keys where the letter is missing.
    show_colour_text_screen(file_dir, "level0.txt");
    wait_for_dismiss_key();
    message_show_flush("You travel to Volterra in Italy.");
    message_show_flush("You mutter 'Lasciate ogne esperanza, voi chi intrate'.");
}

void begin_new_life() {
    constexpr int seed_range = 1 << 28;

    level_exists = false;
    // The three seeds are drawn separately and kept with the game, each below 2 to the 28th, or
    // 268435456.
    flavour_seed = random_below(seed_range);
    town_seed = random_below(seed_range);
    recipe_seed = random_below(seed_range);
    current_depth = town_depth;
    level_theme = {};
    arrival_mode = arrival::random_spot;

    create_character();
    // Must follow `create_character`, because the race decides the hour. Nocturnal races begin one
    // turn into the second half of the day, all others at turn 1.
    game_turn = player_race_row().nocturnal ? turns_per_half_day + 1 : 1;
    tell_opening_story();
}

void load_or_create_character(bool new_game) {
    // A savefile that cannot be read ends the program; it does not fall through to creating a new
    // character.
    if (!new_game && !load_character_from_savefile()) quit_program("broken savefile");
    if (savefile_holds_character) check_name_and_set_savefile_path();
    // Quick mode still being on after the load means that no full random state is in use yet. This
    // has to be settled before `begin_new_life` draws its seeds.
    if (rng_quick_mode) seed_from_clock();
    unfold_options();
    // A load may succeed and yet bring no character to play, in which case a new life begins just
    // as if one had been asked for.
    if (new_game || !savefile_holds_character) begin_new_life();
}

// Builds one file name each for race, class, character and realm. A character with one realm gives
// four names, one without magic gives three.
void load_character_preferences() {
    std::vector<std::string> names;
    const auto add = [&names](std::string_view subject) { names.push_back(format_text("%s.prf", subject)); };
    add(player_race_row().name);
    add(player_class_row().name);
    add(character_file_stem);
    for (const realm_id realm : {player.realm1, player.realm2}) {
        if (realm != realm_id::none) add(realm_name(realm));
    }
    load_pref_files_as_one_read(names);

    // Applied after the preference files, so a forced keyset wins over whatever they chose. If
    // both are forced, the roguelike one wins because it is set last.
    if (force_original) options.rogue_like_commands = false;
    if (force_roguelike) options.rogue_like_commands = true;
    term_call_control_hook(term_control::settings_changed);
}

/// Rebuilds all that the savefile does not hold.
void prepare_world() {
    show_line("Please wait...", 0, 0);
    term_refresh();

    shuffle_flavours_and_titles();
    build_potion_recipes();
    restore_default_glyphs();

    debug_message("Doing windows stuff");
    request(standing_subwindows);
    refresh_subwindows();

    debug_message("Load pref files");
    load_character_preferences();
    // A level that came from the savefile is kept. `begin_new_life` has cleared the flag, so a new
    // character gets a fresh one.
    if (!level_exists) generate_level();
}

// Settles all pending work in a fixed order: a notice can ask for an update, an update for a
// redraw, and a redraw should show the final values.
void wind_up_level() {
    debug_message("Notice stuff");
    perform_pending_pack_notices();
    debug_message(" Update stuff");
    perform_pending_updates();
    debug_message("Redraw stuff");
    perform_pending_redraws();
    debug_message("Window stuff");
    refresh_subwindows();

    // Target and tracked monster belong to the level being left, where their indices have a
    // meaning.
    target_monster = 0;
    set_health_monster(0);
    drop_player_light();
    drop_player_view();
}

/// Returns when the player stops playing, with the level intact, or is dead for good.
void play_level_after_level() {
    while (true) {
        debug_message("Process the level");
        run_level();
        wind_up_level();
        // Leaves before the objects and monsters below are cleared, so a player who quits alive
        // has the whole level still standing.
        if (!game_playing && !player_is_dead) return;

        clear_object_list();
        remove_non_allied_monsters();
        message_flush();

        // Only a player who died while still playing gets this chance. One who is dead with play
        // already stopped goes straight to the return below.
        if (game_playing && player_is_dead) try_to_escape_death();
        // Asked again because the attempt above may have brought the player back, and then the
        // loop goes on to a new level.
        if (player_is_dead) return;
        generate_level();
    }
}

}  // namespace

void start_and_run_game(bool new_game) {
    install_game_hooks();
    screen_busy = true;
    birth_corruption_pending = false;
    term_set_cursor_visible(false);
    // What the start-up told the player, of a broken preference line for one, still stands on the top row,
    // where the savefile's notes and "Please wait..." would cover it.
    message_flush();

    load_or_create_character(new_game);
    prepare_world();

    character_exists = true;
    screen_busy = false;
    game_playing = true;
    // A character loaded with negative hit points counts as dead from the start; exactly 0 is
    // still alive.
    if (player.hp < 0) player_is_dead = true;

    play_level_after_level();
    finish_game();
    // The program ends here, so nothing that a caller places after this function should be relied
    // on to run.
    quit_program();
}

}  // namespace duskmoor
