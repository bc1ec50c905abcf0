/*
 * Returns global state to its starting values at two depths. `forget_game` takes down the
 * character and the level but leaves definitions and options usable, while `reset_game_state`
 * calls it first and then clears the remaining groups one after another. The helpers each cover
 * one group of globals and mostly assign plain values, so they count on `forget_game` having
 * already dismantled the level in an orderly way. A new global that outlives a game needs a line
 * in one of them, or its value carries over into the next game.
 */
#include "game/game_reset.h"

#include "base/exits.h"
#include "base/game_hooks.h"
#include "base/heap.h"
#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/keymaps.h"
#include "base/input/macros.h"
#include "base/input/read_key.h"
#include "base/inscriptions.h"
#include "base/lib_paths.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/program_state.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "base/terminal/palette.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/termination_signals.h"
#include "commands/missiles.h"
#include "commands/running.h"
#include "commands/screens/editors.h"
#include "data/allocation.h"
#include "data/artefact.h"
#include "data/ego_item.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "data/vault.h"
#include "files/character_name.h"
#include "files/file_stem.h"
#include "files/savefile/character_lock.h"
#include "files/savefile/savefile.h"
#include "files/scores/score_lists.h"
#include "files/window_content_masks.h"
#include "game/game_start.h"
#include "magic/random_artefact.h"
#include "monsters/monster_list.h"
#include "monsters/race_choice.h"
#include "monsters/turn/monster_turn.h"
#include "objects/creation.h"
#include "objects/glyphs.h"
#include "objects/item_filter.h"
#include "objects/item_lists.h"
#include "objects/object_list.h"
#include "objects/recipes.h"
#include "objects/squelch.h"
#include "objects/stores/store.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/creation.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/targeting.h"
#include "player/vitality.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/map_display.h"
#include "world/quests.h"
#include "world/sound_flow.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

void forget_turn_and_flags() {
    game_turn = action_cost = 0;
    savefile_holds_character = player_is_dead = victory_flag = emergency_save_flag = false;
    death_cause_text.clear();
    // Zero only marks them as unset; `begin_new_life` draws new seeds before flavours and recipes
    // are built from them.
    flavour_seed = town_seed = recipe_seed = 0;
    birth_corruption_pending = shimmer_pending = monster_marks_pending = false;
    quiet_recalculation = patron_reward_given = autosave_in_progress = false;
    save_count = dead_reload_count = 0;
    save_time = 0;
}

// Resets the figures that describe a level, not its contents. The monster counters are simply set
// to zero, which agrees with the monster list only because `forget_game` has emptied it
// beforehand.
void forget_level_outline() {
    level_arrival_turn = monster_level = object_level = level_rating = 0;
    level_is_special = make_up_stairs = make_down_stairs = false;
    level_feeling = no_feeling;
    level_theme = {};
    arrival_mode = arrival::on_staircase;
    level_height = level_width = 0;
    current_depth = town_depth;
    flow_pass = 0;
    breeder_count = pet_count = pet_level_sum = 0;
    last_created_monster = acting_monster_index = 0;
    quest_table.fill({});
    quest_count = 0;
}

// Everything here points at something in the old game: a monster index, a position, a race or a
// half-finished command. Left in place, an old index could pick out an unrelated monster in the
// next game.
void forget_the_players_attention() {
    target_monster = 0;
    target_position = {};
    health_tracked_monster = recall_race = recall_kind = 0;
    rest_counter = run_counter = repeat_counter = 0;
    command_key = cmd_queued = key::none;
    cmd_count = 0;
    stored_direction = direction::none;
    cmd_repeat_clear();
    forget_run();
    panel_row_min = panel_col_min = panel_row_limit = panel_col_limit = 0;
    // Derives the panel's indices from its bounds, so it has to follow the line that clears them.
    panel_index_from_bounds();
}

/// The choices that a rule makes for the routine it calls.
void forget_passing_choices() {
    // A filter left behind would go on limiting which races or item kinds the next game can
    // produce.
    race_filter_hook = nullptr;
    kind_filter_hook = nullptr;
    summon_kind = summon_type::any;
    horde_symbol = '\0';
    kin_race = 0;
    forced_coin_type = coin_type::by_depth;
    making_chest_contents = false;
    active_item_filter = {};
    artefact_bias = artefact_theme::none;
    // Rests at 1, not 0, because it is a factor: 1 leaves a throw as it is.
    throw_multiplier = 1;
}

// The tables of fixed size are filled with blank entries and keep their length, so an index into
// them stays within bounds but finds nothing. The two allocation tables are emptied outright. No
// new level can be built until the definitions have been loaded again.
void forget_definitions() {
    feature_table.fill({});
    object_kind_table.fill({});
    artefact_table.fill({});
    ego_item_table.fill({});
    monster_race_table.fill({});
    vault_table.fill({});
    object_alloc_table.clear();
    monster_alloc_table.clear();
    store_list.fill({});
    potion_recipes.fill({});
}

// Several settings go back to a named default instead of zero, such as the colours, the squelch
// price and the menu column. A new setting whose default is not blank needs the same treatment.
void forget_settings() {
    restore_default_options();
    clear_keymaps();
    clear_macros();
    game_colours = default_game_colours;
    type_attr_table = {};
    type_char_table = {};
    squelch_levels = {};
    squelch_price_threshold = default_squelch_price_threshold;
    item_menu_column = default_item_menu_column;
    window_content_masks.fill({});
    window_masks.fill({});
    graphics_mode_in_use = 0;
    force_original = force_roguelike = false;
    character_file_stem.clear();
    debug_access_name = default_debug_access_name;
    forget_edited_colour();
}

void forget_the_program() {
    // Called while the lib paths and the savefile path still stand; the next lines clear them.
    release_character();
    lib_paths_clear();
    savefile_path.clear();
    program_name.clear();
    system_name = default_system_name;
    fiddle_flag = saved_since_last_key = screen_busy = false;
    game_hooks = {};
    quit_hook = core_hook = nullptr;
    error_print_hook = nullptr;
    alloc_hook = nullptr;
    free_hook = nullptr;
    out_of_memory_hook = nullptr;
    restart_monster_serials();
    term_table.fill(nullptr);
    // Cleared together with the table, so that it does not go on naming a terminal the table no
    // longer holds.
    current_term = nullptr;
    reset_key_reading();
    forget_termination_request();
    clear_message_log();
    forget_inscriptions();
    // Leaves the generator without a seed, so a caller that wants a random sequence has to seed it
    // again.
    rng_reset();
}

}  // namespace

void forget_game() {
    // The flags go down before anything is dismantled, so code called from the steps below already
    // sees that there is no character and no level.
    character_exists = level_exists = savefile_holds_character = death_is_saved = death_is_recorded = false;
    game_playing = player_is_dead = leaving_level = false;
    message_pending = waiting_for_command = false;
    keymap_pending.reset();

    // Light and view are given up while the grids they cover still exist; `clear_all_grids` comes
    // later for that reason.
    drop_player_light();
    drop_player_view();
    clear_object_list();
    // Takes every live monster, allies included. `remove_non_allied_monsters` alone is not enough,
    // since it is also what runs between levels, where allies are meant to stay.
    for (monster& creature : live_monsters()) remove_monster(creature, false);
    remove_non_allied_monsters();
    clear_all_grids();
    set_player_position({});
    forget_spare_level_values();
    wipe_character();
}

void reset_game_state() {
    // Has to come first: it removes objects and monsters while the tables of kinds and races are
    // still filled, and `forget_definitions` would blank them.
    forget_game();
    forget_turn_and_flags();
    forget_level_outline();
    forget_the_players_attention();
    forget_passing_choices();
    forget_definitions();
    forget_settings();
    forget_the_program();
    // Replaced whole only after the helpers have run, so nothing they set in the player survives.
    player = {};
    level_hit_points.fill(0);
    birth_stat_values = {};
    forget_previous_roll();
    character_name.clear();
}

}  // namespace duskmoor
