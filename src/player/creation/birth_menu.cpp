/*
 * Runs the list menus of character creation, with a cursor on the left and details of the current
 * entry on the right. Each pass of the loop redraws the menu, reads one key and either returns or
 * changes something for the next pass to show. Help and the startup options can be opened without
 * losing the cursor's place. The backdrop is drawn separately by the caller, so a menu paints only
 * its own cells.
 */
#include "player/creation/birth_menu.h"

#include "base/exits.h"
#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/random/chance.h"
#include "base/screens/colour_text_screen.h"
#include "base/screens/text_browser.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "player/stats.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr int title_row = 5;
constexpr int first_entry_row = 8;
constexpr int marker_column = 2;
constexpr int name_column = 3;
constexpr int pane_column = 23;
// The description block comes first, with the adjustments directly beneath it and the hit dice and
// experience factor sharing the row after.
constexpr int adjustment_row = first_entry_row + description_height;
constexpr int figure_row = adjustment_row + 1;
constexpr int exp_factor_column = 55;

constexpr char random_key = '*';
constexpr char help_key = '?';
constexpr char options_key = '=';

int entry_count(const birth_menu& menu) { return static_cast<int>(menu.entries.size()); }

// Joins the nonzero adjustments with commas. Positive ones get no plus sign, and if all are zero
// the text is empty.
std::string adjustments_text(const stat_values& adjustments) {
    std::string text;
    for (const stat_id stat : all_stats) {
        if (adjustments[stat] == 0) continue;
        text += format_text("%s%s%d", text.empty() ? "" : ", ", stat_label(stat), adjustments[stat]);
    }
    return text;
}

void draw_pane(const birth_menu_entry& entry, bool adds_to_race) {
    // Texts differ in length, so the whole pane is blanked first, or the end of a longer one would
    // remain.
    for (int row = first_entry_row; row <= figure_row; ++row)
        term_blank_cells(pane_column, row, description_width);

    int row = first_entry_row;
    for (const std::string& line : description_lines(entry.description))
        put_text_at(line, row++, pane_column);

    const std::string_view plus = adds_to_race ? "+" : "";
    put_text_at(adjustments_text(entry.stat_adjust), adjustment_row, pane_column);
    // Zero means that the menu has no such figure to show, so nothing is written.
    if (entry.hit_die != 0)
        put_text_at(format_text("Hite dice: %s%d", plus, entry.hit_die), figure_row, pane_column);
    if (entry.exp_factor != 0) {
        put_text_at(format_text("Experience Factor: %s%d", plus, entry.exp_factor), figure_row,
                    exp_factor_column);
    }
}

void draw_birth_menu(const birth_menu& menu, int cursor) {
    draw_birth_title(menu.title);
    for (int i = 0; i < entry_count(menu); ++i) {
        // The blank written beside the other entries wipes the marker from where the cursor was
        // before.
        put_text_colored_at(colour::light_blue, i == cursor ? ">" : " ", first_entry_row + i, marker_column);
        put_text_colored_at(colour::light_slate, menu.entries[i].name, first_entry_row + i, name_column);
    }

    const birth_menu_entry& current = menu.entries[cursor];
    // An entry without a story leaves the pane untouched.
    if (!current.description.story.empty()) draw_pane(current, menu.adds_to_race);
    // Writes the current name a second time, over the plain one, to highlight it.
    put_text_colored_at(colour::light_blue, current.name, first_entry_row + cursor, name_column);
}

void edit_birth_options() {
    // Held until the function returns, so that the menu is put back after the options page has
    // covered it.
    const screen_snapshot menu_screen;
    edit_option_page(to_int(option_page::startup), option_page_title(option_page::startup));
}

/// 1 for a key that moves the cursor down, -1 for up, else 0.
int cursor_movement(char typed) {
    // The digits 2 and 8 work whatever the keymap says.
    const direction way = keymap_direction_of_key(typed);
    if (way == direction::south || typed == '2') return 1;
    if (way == direction::north || typed == '8') return -1;
    return 0;
}

}  // namespace

void draw_birth_backdrop() {
    // If the picture cannot be shown, a blank screen keeps the last question from showing through.
    if (!show_colour_text_screen(file_dir, "birth2.txt")) term_blank_screen();
}

void draw_birth_title(std::string_view title) {
    // Centres the title: one of 30 characters on 80 columns would start at column 25.
    put_text_colored_at(colour::yellow, title, title_row, (screen_columns - length_of(title)) / 2);
}

// Needs at least one entry, since the cursor starts on entry 0 and moves modulo the count.
std::optional<int> run_birth_menu(const birth_menu& menu) {
    const int count = entry_count(menu);
    int cursor = 0;
    while (true) {
        draw_birth_menu(menu, cursor);
        const char typed = read_key();
        if (typed == quit_key) quit_program();
        if (typed == start_over_key) return std::nullopt;
        if (typed == ' ' || key::is_enter(typed)) return cursor;

        if (typed == random_key) {
            // When random picks are not accepted at once, the next pass shows the cursor here and
            // the player may still move on.
            cursor = random_below(count);
            if (menu.accepts_random_pick) return cursor;
        } else if (typed == help_key) {
            show_help_file(creation_help_file);
        } else if (typed == options_key) {
            edit_birth_options();
        } else if (const int movement = cursor_movement(typed)) {
            // Adding `count` keeps the remainder from going negative. With 5 entries, up from 0
            // gives 4, and down from 4 gives 0.
            cursor = (cursor + movement + count) % count;
        } else if (menu.rings_at_wrong_key) {
            bell_request();
        }
    }
}

}  // namespace duskmoor
