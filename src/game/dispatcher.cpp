/*
 * Turns a command key into a function call by looking it up in one table. `dispatch_command` works
 * on the shared `command_key`: it handles repetition first, then the command menu and the help
 * file, and hands the resulting key to `perform_command`. Keys without a row get a short hint.
 * `perform_command_in_store` takes its key as an argument, treats three keys in its own way and
 * sends the rest to the same table. The small wrappers above the table check options or abilities
 * before calling the real commands.
 */
#include "game/dispatcher.h"

#include "base/input/command_menu.h"
#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/screens/colour_text_screen.h"
#include "base/screens/text_browser.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/dungeon_commands.h"
#include "commands/innate_powers.h"
#include "commands/item_commands.h"
#include "commands/looking.h"
#include "commands/missiles.h"
#include "commands/movement.h"
#include "commands/running.h"
#include "commands/screens/editors.h"
#include "commands/screens/information.h"
#include "commands/screens/knowledge_menu.h"
#include "commands/screens/options_menu.h"
#include "commands/stairs.h"
#include "debug/debug_commands.h"
#include "files/end_of_game.h"
#include "game/time_of_day.h"
#include "magic_commands/activations.h"
#include "magic_commands/casting.h"
#include "magic_commands/consumables.h"
#include "magic_commands/devices.h"
#include "magic_commands/mind_powers.h"
#include "magic_commands/mixing.h"
#include "magic_commands/study.h"
#include "objects/item_lists.h"
#include "objects/stores/store_visit.h"
#include "player/pending_work.h"
#include "player/tables/classes.h"
#include "world/game_state.h"
#include "world/level_change.h"
#include "world/reduced_map.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

// Has no row in the command table: both entry points look for it before the table is searched.
constexpr char help_key = '?';

// Gives space, enter and escape a row of their own, so that pressing them is accepted in silence
// instead of bringing up the help hint.
void do_nothing() {}

void show_help_hint() { show_line("Type '?' for help.", 0, 0); }

/// A key for one type of item, unless the player prefers a single command for them all.
template <void (*Use)(std::optional<item_ref>)>
void item_command() {
    // The option is read at each key press, so changing it takes effect at once. Each instance of
    // the template is a plain function without arguments, which is what a table row needs;
    // `std::nullopt` tells the command that no item was named beforehand.
    if (options.unify_commands) {
        use_any_item_command();
    } else {
        Use(std::nullopt);
    }
}

void debug_command() {
    // The key keeps its row whatever the option says. With debug mode off the answer is the same
    // hint that an unbound key gets.
    if (options.debug_mode) {
        run_debug_command();
    } else {
        show_help_hint();
    }
}

void save_command() {
    // Cleared before saving, so that a save the player asked for is not taken for an automatic
    // one.
    autosave_in_progress = false;
    save_game_and_report();
}

/// Play stops only once the game is safe on the disk; a save that fails leaves the player playing.
void save_and_quit_command() {
    autosave_in_progress = false;
    // With the player alive, clearing this flag is what makes the loop over levels in
    // `game_start.cpp` return with the level still intact.
    if (save_game_and_report()) game_playing = false;
}

// The dungeon form of the options command, with a full redraw afterwards. The store calls
// `options_menu_command` directly, so a step added here does not happen there.
void options_command() {
    options_menu_command();
    request(REDRAW_EQUIPPY);
    redraw_all_command();
}

/// Spells are learned at the library.
void study_command() {
    // Only the first realm is looked at. Both outcomes just print messages and leave `action_cost`
    // alone.
    if (player.realm1 == realm_id::none) {
        message_show("You cannot cast spells!");
        return;
    }
    message_show("You need some peace and quiet to research.");
    message_show("Why not try a bookstore?");
}

std::string_view name_of_players_art() {
    // Tested before the spell type, which is only asked whether it is prayers; without this line a
    // mindcrafter's powers would go by the name of "prayer" or "magic".
    if (player.is(class_id::mindcrafter)) return "psionic powers";
    return player_magic_row().spell_type == casting_style::prayers ? "prayer" : "magic";
}

void magic_command() {
    constexpr int disrupted_magic_cost = 5;

    // Comes before the class test, so the shell stops mindcrafters as well as spell casters. The
    // failed attempt still costs game time, 5 in `action_cost`, though no power or spell is
    // chosen.
    if (player.has(object_flag::NO_MAGIC)) {
        message_show_formatted("An anti-magic shell disrupts your %s!", name_of_players_art());
        action_cost = disrupted_magic_cost;
    } else if (player.is(class_id::mindcrafter)) {
        use_mind_power_command();
    } else {
        cast_spell_command();
    }
}

// One key and what it does. `perform` takes no arguments and returns nothing, so a command that
// needs a parameter is wrapped in a lambda without captures: `,` and `g` call the same function
// with opposite pickup settings, and `;` and `-` do likewise for walking.
struct command_binding {
    // Should be unique in the table, since the search stops at the first match and a second row
    // with the same key would never be reached.
    char key;
    void (*perform)();
};

// These are the keys after keymaps, so the one table serves both keysets.
constexpr command_binding command_table[] = {
    {' ', do_nothing},
    {key::enter, do_nothing},
    {key::escape, do_nothing},

    // Moving and waiting.
    {';', [] { walk_command(false); }},
    {'-', [] { walk_command(true); }},
    {'.', run_command},
    {',', [] { stay_in_place_command(options.always_pickup); }},
    {'g', [] { stay_in_place_command(!options.always_pickup); }},
    {'R', rest_command},
    {'s', search_once_command},
    {'S', toggle_search_mode_command},
    {'<', go_up_stairs_command},
    {'>', go_down_stairs_command},
    {'_', enter_store},

    // Doors, traps and rock.
    {'+', alter_grid_command},
    {'o', open_command},
    {'c', close_door_command},
    {'j', jam_door_command},
    {'B', bash_command},
    {'D', disarm_command},
    {'T', tunnel_command},

    // Keeping items.
    {'i', show_inventory_command},
    {'e', show_equipment_command},
    {'w', wear_wield_command},
    {'t', take_off_command},
    {'d', drop_item_command},
    {'k', destroy_item_command},
    {'K', destroy_worthless_items_command},
    {'I', examine_item_command},
    {'{', inscribe_command},
    {'}', uninscribe_command},
    {key::tab, swap_pack_and_gear_subwindows},

    // Using items.
    {'A', item_command<activate_item_command>},
    {'E', item_command<eat_food_command>},
    {'F', item_command<refill_light_command>},
    {'a', item_command<aim_wand_command>},
    {'b', item_command<browse_book_command>},
    {'q', item_command<quaff_potion_command>},
    {'r', item_command<read_scroll_command>},
    {'u', item_command<use_staff_command>},
    {'z', item_command<zap_rod_command>},
    {'p', mix_potions_command},
    {'f', fire_missile_command},
    {'v', throw_object_command},

    // Magic.
    {'m', magic_command},
    {'G', study_command},
    {'U', use_innate_power_command},

    // Looking and knowing.
    {'l', look_command},
    {'*', target_command},
    {'L', locate_map_sector_command},
    {'M', reduced_map_command},
    {'/', identify_symbol_command},
    {'C', character_sheet_command},
    {'~', knowledge_menu_command},
    {'|', knowledge_menu_command},
    {':', take_note_command},
    {'V', version_command},
    {key::control('F'), [] { level_feeling_command(false); }},
    {key::control('O'), show_last_message_command},
    {key::control('P'), message_recall_command},
    {key::control('T'), time_of_day_command},

    // Settings and the screen.
    {'=', options_command},
    {'"', enter_pref_line_command},
    {'@', macro_editor_command},
    {'%', visual_editor_command},
    {'&', colour_editor_command},
    {'(', show_dump_file_command},
    {')', save_screen_dump_command},
    {'!', [] { term_call_user_command_hook(0); }},
    {key::control('R'), redraw_all_command},

    // Saving, leaving and cheating.
    {key::control('S'), save_command},
    {key::control('X'), save_and_quit_command},
    {'Q', confirm_retire_or_suicide},
    {key::control('A'), debug_command},
};

// Searches from the top and returns as soon as a row has run, so the hint is reached only by keys
// that have no row.
void perform_command(char key) {
    for (const command_binding& binding : command_table) {
        if (binding.key == key) return binding.perform();
    }
    show_help_hint();
}

}  // namespace

void dispatch_command() {
    // Must run before the key is examined, so that the tests and the lookup below work on whatever
    // it leaves in `command_key`.
    cmd_repeat_process();
    // The menu's choice is written back to `command_key`, so it goes through the table like a
    // typed key.
    if (command_key == help_key) command_key = command_menu_choose();
    // A second test, not an alternative: it succeeds when the menu itself answered with `?`. The
    // lookup that follows finds no row for that key, so the hint is printed after the help.
    if (command_key == help_key) show_help_file();
    perform_command(command_key);
}

// Three keys do less in a store: no command menu, no unified use, and no map to redraw.
void perform_command_in_store(char key) {
    // Keys not listed here go to the table unfiltered, those for walking and digging included, so
    // it is up to the caller which keys get this far. Calling `browse_book_command` directly is
    // what passes over the unified item command.
    switch (key) {
        case help_key: return show_help_file();
        case 'b': return browse_book_command();
        case '=': return options_menu_command();
        default: return perform_command(key);
    }
}

}  // namespace duskmoor
