/*
 * Lets the player choose which contents each window shows. `edit_table` redraws the table, reads a
 * key and either changes `window_masks` at the current cell or moves the cell, until Escape.
 * `edit_window_flags` copies the masks beforehand and afterwards blanks the windows whose mask
 * differs.
 */
#include "commands/screens/window_flags_page.h"

#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "player/pending_work.h"

// A table with a column for each window and a row for each content. Its cells are addressed as
// positions: y is the content and x the window.

namespace duskmoor {
namespace {

constexpr int content_count = 16;

constexpr int screen_row_of(int content) { return 5 + content; }
constexpr int screen_column_of(int window) { return 35 + 5 * window; }

void put_label(std::string_view text, int row, int column, bool is_current) {
    put_text_colored_at(is_current ? colour::light_blue : colour::white, text, row, column);
}

void draw_table(position current) {
    show_line("Window Flags (<dir>, t, y, n, ESC) ", 0, 0);
    for (int window = 0; window < term_count; ++window) {
        const std::string_view name = term_names[window];
        // Names are centred on their column and put on rows 2 and 3 in turn, as neighbouring
        // columns are only 5 apart.
        put_label(name, 2 + window % 2, screen_column_of(window) - length_of(name) / 2, window == current.x);
    }
    for (int content = 0; content < content_count; ++content) {
        const auto flag = static_cast<window_flag>(content);
        const std::string_view name = window_flag_name(flag);
        put_label(name.empty() ? "(Unused option)" : name, screen_row_of(content), 0, content == current.y);
        for (int window = 0; window < term_count; ++window) {
            put_label(window_masks[window].has(flag) ? "X" : ".", screen_row_of(content),
                      screen_column_of(window), position{content, window} == current);
        }
    }
    cursor_to_row_col(screen_row_of(current.y), screen_column_of(current.x));
}

/// The main window always shows the game itself.
void show_in_window(window_flag content, int window) {
    if (window != main_term_index) window_masks[window].set(content);
}

void show_alone_in_window(window_flag content, int window) {
    for (auto& contents : window_masks) contents.clear(content);
    // This empties the window, so the content must be set after it. For the main window nothing is
    // set, and the content then shows nowhere.
    window_masks[window] = {};
    show_in_window(content, window);
}

position moved(position current, char typed) {
    const direction way = keymap_direction_of_key(typed);
    if (way == direction::none) bell_request();
    const position next = step(current, way);
    // A step up from row 0 gives -1, and (-1 + 16) % 16 = 15 is the last row.
    return {(next.y + content_count) % content_count, (next.x + term_count) % term_count};
}

void edit_table() {
    term_blank_screen();
    for (position current;;) {
        draw_table(current);
        const auto content = static_cast<window_flag>(current.y);
        const char typed = read_key();
        switch (to_lower(typed)) {
            case key::escape: return;
            case 'y': show_in_window(content, current.x); break;
            case 'n': window_masks[current.x].clear(content); break;
            case 't': show_alone_in_window(content, current.x); break;
            default: current = moved(current, typed);
        }
    }
}

}  // namespace

void edit_window_flags() {
    const auto masks_before = window_masks;
    edit_table();
    for (int window = 0; window < term_count; ++window) {
        // A window that is not there is left alone, as is one whose mask was changed and changed
        // back.
        if (!term_table[window] || window_masks[window] == masks_before[window]) continue;
        // The two calls below name no window, so the right one must be chosen first and stay so
        // until both are done.
        const scoped_term changed(term_table[window]);
        term_blank_screen();
        term_refresh();
    }
}

}  // namespace duskmoor
