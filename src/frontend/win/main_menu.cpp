/*
 * Builds the menu of the main window, keeps its entries enabled and ticked as the program's state
 * demands, and runs what the player picks. The texts come from `main_menu` and the behaviour from
 * `command_rows`; the two meet only in the number of a command, which is the first number of its
 * family plus the place of the member. That place is a window's index, a graphics mode, or 0 for a
 * command that stands alone. The commands change the shared window records and settings directly,
 * then apply the change to the window or the desktop.
 */
#include "frontend/win/main_menu.h"

#include "base/exits.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "frontend/win/file_menu.h"
#include "frontend/win/fonts.h"
#include "frontend/win/graphics.h"
#include "frontend/win/host.h"
#include "frontend/win/program_files.h"
#include "frontend/win/settings.h"

namespace duskmoor {
namespace {

void toggle_visibility(int index) {
    window_record& record = window_records[index];
    if (record.is_main()) return error_print("You are not allowed to do that!");

    record.visible = !record.visible;
    record.window->set_visible(record.visible);
    // A window that has just been hidden needs no painting; one that comes back is drawn afresh in
    // full.
    if (!record.visible) return;
    const scoped_term shown(&record.terminal);
    term_repaint_all();
}

void toggle_bizarre(int index) {
    window_record& record = window_records[index];
    record.bizarre = !record.bizarre;
    window_apply_size(record);
}

void grow_cells(int index, pixel_size growth) {
    window_record& record = window_records[index];
    // Each side stays between 1 and `largest_cell_side`, the range that the font code accepts too:
    // a width of 1 with a growth of -1 gives 0 and is put back to 1.
    record.cell = {std::clamp(record.cell.width + growth.width, 1, largest_cell_side),
                   std::clamp(record.cell.height + growth.height, 1, largest_cell_side)};
    window_apply_size(record);
}

// A change of tiles also resets the glyphs and asks for a redraw, so it has to wait until the game
// is reading a command.
bool can_change_graphics() { return waiting_for_command && frontend_ready; }

void choose_graphics(int mode) {
    constexpr char redraw_key = key::control('R');

    if (!can_change_graphics()) return refuse_for_now();
    // Picking the mode that is already wanted ends here, without loading tiles or redrawing the
    // screen.
    if (graphics_mode == mode) return;
    graphics_mode = mode;
    // This may put `graphics_mode` back to text mode when the tiles cannot be loaded. The redraw
    // below is asked for in either case.
    settings_apply();
    const scoped_term keyboard(main_term());
    // The key goes to the main terminal, from which the game reads. As the game is waiting for a
    // command, it takes the key as one and redraws the screen itself.
    term_requeue_key(redraw_key);
}

void toggle_low_priority(int) {
    low_priority = !low_priority;
    host->set_low_priority(low_priority);
}

// The menu looks at the character, while the commands themselves look at `game_started`; between
// the start of a game and the making of its character the entries stay enabled, and the command
// answers with a message.
menu_item_state without_character(int) { return {.enabled = !character_exists}; }
menu_item_state while_visible(int index) { return {.enabled = window_records[index].visible}; }

/// A command, or a family of commands with consecutive numbers. Both routines get the member's place.
struct command_row {
    menu_id first;
    int members = 1;
    // The defaults give an entry that is enabled, without a tick, and does nothing, so a row names
    // only what differs.
    menu_item_state (*state)(int member) = [](int) { return menu_item_state{}; };
    void (*run)(int member) = [](int) {};
};

// The number ranges of the rows must not overlap: a picked number is tried against each row, and
// two matching rows would both run.
const command_row command_rows[] = {
    {.first = menu_id::new_game, .state = without_character, .run = [](int) { new_game_chosen(); }},
    {.first = menu_id::open_game, .state = without_character, .run = [](int) { open_game_chosen(); }},
    {.first = menu_id::save_game,
     .state = [](int) { return menu_item_state{.enabled = can_save_now()}; },
     .run = [](int) { save_game_chosen(); }},
    {.first = menu_id::exit,
     .state = [](int) { return menu_item_state{.enabled = can_exit_now()}; },
     .run = [](int) { exit_chosen(); }},

    {.first = menu_id::visibility,
     .members = term_count,
     .state = [](int index) { return menu_item_state{.ticked = window_records[index].visible}; },
     .run = toggle_visibility},
    {menu_id::font, term_count, while_visible, [](int index) { window_choose_font(window_records[index]); }},
    {.first = menu_id::bizarre,
     .members = term_count,
     .state =
         [](int index) {
             return menu_item_state{window_records[index].visible, window_records[index].bizarre};
         },
     .run = toggle_bizarre},
    {menu_id::wider_tiles, term_count, while_visible, [](int index) { grow_cells(index, {.width = 1}); }},
    {menu_id::narrower_tiles, term_count, while_visible, [](int index) { grow_cells(index, {.width = -1}); }},
    {menu_id::taller_tiles, term_count, while_visible, [](int index) { grow_cells(index, {.height = 1}); }},
    {menu_id::shorter_tiles, term_count, while_visible, [](int index) { grow_cells(index, {.height = -1}); }},

    {.first = menu_id::graphics,
     .members = graphics_mode_count,
     .state =
         [](int mode) {
             return menu_item_state{can_change_graphics(), graphics_mode == mode};
         },
     .run = choose_graphics},
    {.first = menu_id::sound,
     .state = [](int) { return menu_item_state{.enabled = false, .ticked = sound_enabled}; }},
    {.first = menu_id::low_priority,
     .state = [](int) { return menu_item_state{.ticked = low_priority}; },
     .run = toggle_low_priority},
    {.first = menu_id::screensaver, .state = [](int) { return menu_item_state{.enabled = false}; }},
    {.first = menu_id::help_contents, .run = [](int) { help_file_open("orvalis.hlp"); }},
};

menu_item command(std::string text, menu_id first, int member = 0) {
    // The same sum as in `set_menu_states`, and the reverse of the subtraction in
    // `run_menu_command`: member 2 of a family gets the family's first number plus 2.
    return {.text = std::move(text), .id = to_int(first) + member};
}

menu_item popup(std::string text, std::vector<menu_item> items) {
    return {.text = std::move(text), .items = std::move(items)};
}

// An item with neither text, number nor entries stands for the dividing line.
menu_item separator() { return {}; }

menu_item for_each_window(std::string text, menu_id first) {
    std::vector<menu_item> items;
    // The index serves as label and as member, so "Term-0 window" acts on `window_records[0]`, the
    // record at the same place.
    for (int index = 0; index < term_count; ++index) {
        items.push_back(command(format_text("Term-%d window", index), first, index));
    }
    return popup(std::move(text), std::move(items));
}

menu_item graphics_popup() {
    std::vector<menu_item> items;
    // The modes are counted up along with the texts, from 0 for "&None" to 3 for the last, so the
    // texts must stand in the order of `tile_sets`.
    int mode = text_mode;
    for (const char* text : {"&None", "&Old tiles", "&Ferlin's tiles", "&Tamsis' tiles"}) {
        items.push_back(command(text, menu_id::graphics, mode++));
    }
    items.push_back(command("&Bigtile mode", menu_id::bigtile));
    return popup("&Graphics", std::move(items));
}

}  // namespace

std::vector<menu_item> main_menu() {
    return {
        popup("&File",
              {command("&New", menu_id::new_game), command("&Open...", menu_id::open_game), separator(),
               command("&Save", menu_id::save_game), separator(), command("E&xit", menu_id::exit)}),
        popup("&Window",
              {for_each_window("&Visibility", menu_id::visibility), for_each_window("&Font", menu_id::font),
               separator(), for_each_window("Bizarre Display", menu_id::bizarre),
               for_each_window("Increase Tile Width", menu_id::wider_tiles),
               for_each_window("Decrease Tile Width", menu_id::narrower_tiles),
               for_each_window("Increase Tile Height", menu_id::taller_tiles),
               for_each_window("Decrease Tile Height", menu_id::shorter_tiles)}),
        popup("&Options",
              {graphics_popup(), command("&Sound", menu_id::sound), separator(),
               command("Low Priority", menu_id::low_priority),
               command("Activate Screensaver", menu_id::screensaver), command("&Map", menu_id::map)}),
        popup("&Help", {command("&Contents", menu_id::help_contents)}),
    };
}

// Asks each row for the present state of each of its members, so nothing has to be noted when a
// setting changes. The main window must be open, as the items are set on it.
void set_menu_states() {
    for (const command_row& row : command_rows) {
        for (int member = 0; member < row.members; ++member) {
            main_window().window->set_menu_item(to_int(row.first) + member, row.state(member));
        }
    }
}

// The states are not consulted here, so commands with a condition of their own, such as saving,
// leaving or changing the graphics, test it again when they run.
void run_menu_command(int id) {
    for (const command_row& row : command_rows) {
        // With a family of 4 members that starts at number 100, number 102 gives member 2 and
        // runs, while 99 gives -1 and 104 gives 4, which both fall outside.
        const int member = id - to_int(row.first);
        if (member >= 0 && member < row.members) row.run(member);
    }
}

void help_file_open(std::string_view name) {
    const std::string path = path_join(xtra_help_dir, name);
    // The file is looked for first, so that a missing one leads to the two messages below and the
    // desktop is not asked to open it.
    if (path_is_file(path)) return host->open_document(path, main_window().window.get());
    error_print_formatted("Cannot find help file: %s", path);
    error_print("Use the online help files instead.");
}

}  // namespace duskmoor
