// Bringing a window up to date with the fewest calls of its hooks.

#include <string>

#include "base/position.h"
#include "base/terminal/term.h"
#include "base/terminal/term_record.h"

namespace duskmoor {
namespace {

void term_default_cursor_hook(int, int) {}
void term_default_erase_hook(int, int, int) {}
void term_default_text_hook(int, int, colour, std::string_view) {}
void term_default_tiles_hook(int, int, std::span<const term_cell>) {}

// Calling an empty `std::function` throws, so the drawing code relies on this having run first.
// `hook_cursor` has to be filled before `hook_wide_cursor`, which falls back on it.
void install_default_hooks(term& window) {
    if (!window.hook_cursor) window.hook_cursor = term_default_cursor_hook;
    if (!window.hook_wide_cursor) window.hook_wide_cursor = window.hook_cursor;
    if (!window.hook_erase) window.hook_erase = term_default_erase_hook;
    if (!window.hook_text) window.hook_text = term_default_text_hook;
    if (!window.hook_tiles) window.hook_tiles = term_default_tiles_hook;
}

bool is_drawn_alone(const term& window, glyph look) {
    return !window.tiles_always && window.tiles_for_high_cells && is_tile(look);
}

/// Draws cells of the shown screen that one call of a hook can draw together.
void draw_run(const term& window, int x, int y, int count) {
    const std::span<const term_cell> cells(&window.shown.at(x, y), count);
    // The first look chooses the hook for the whole run; `can_share_run` admits no cell that would
    // need another.
    const glyph first = cells.front().look;

    if (window.tiles_always) {
        window.hook_tiles(x, y, cells);
    } else if (is_drawn_alone(window, first)) {
        // A filler counts as a tile, since both its bytes have the top bit set; the tile to its
        // left covers it.
        if (first != wide_tile_filler) window.hook_tiles(x, y, cells);
    } else if (first.attr == colour::dark && !window.text_for_blank) {
        window.hook_erase(x, y, count);
    } else {
        std::string text;
        for (const term_cell& cell : cells) text += cell.look.symbol;
        window.hook_text(x, y, first.attr, text);
    }
}

bool can_share_run(const term& window, glyph left, glyph right) {
    if (window.tiles_always) return true;
    return left.attr == right.attr && !is_drawn_alone(window, left) && !is_drawn_alone(window, right);
}

/// Copies a cell to the shown screen, and tells whether it must be drawn.
bool take_change(term& window, int x, int y) {
    const term_cell& wanted = window.wanted.at(x, y);
    term_cell& shown = window.shown.at(x, y);
    // Terrain matters only where tiles may be drawn; in a window of text alone a change of it
    // causes no drawing.
    const bool under_shows = window.tiles_always || window.tiles_for_high_cells;
    if (under_shows ? shown == wanted : shown.look == wanted.look) return false;
    shown = wanted;
    return true;
}

// Joins neighbouring changed cells into runs and draws a run once a cell cannot extend it. For
// columns 2 to 6 with changes of one colour at 2, 3 and 5, column 4 ends the run of two begun at
// 2, column 6 ends the run of one begun at 5, and `run_start` ends at 7, so nothing is left to
// draw after the loop.
void draw_row(term& window, int y, dirty_range columns) {
    int run_start = columns.first;  // The run is empty while this is the column being looked at.
    for (int x = columns.first; x <= columns.last; ++x) {
        const bool changed = take_change(window, x, y);
        if (run_start < x) {
            const glyph previous = window.shown.at(x - 1, y).look;
            if (changed && can_share_run(window, previous, window.shown.at(x, y).look)) continue;
            draw_run(window, run_start, y, x - run_start);
        }
        run_start = changed ? x : x + 1;
    }
    if (run_start <= columns.last) draw_run(window, run_start, y, columns.last + 1 - run_start);
}

void draw_dirty_rows(term& window) {
    if (window.spare_corner) {
        dirty_range& bottom_row = window.dirty_columns.back();
        // If only the last column was dirty, as 79 to 79 of 80, this gives 79 to 78, an empty
        // range, and the row is skipped.
        bottom_row.last = std::min(bottom_row.last, window.width - 2);
    }
    for (int y = window.dirty_rows.first; y <= window.dirty_rows.last; ++y) {
        if (window.dirty_columns[y].empty()) continue;
        draw_row(window, y, window.dirty_columns[y]);
        window.dirty_columns[y] = {};
        if (!window.no_row_calls) term_call_control_hook(term_control::row_drawn, y);
    }
    window.dirty_rows = {};
}

// Must run before the rows are drawn: it fills the shown screen with blanks to match the cleared
// window, and marks everything dirty so that each wanted cell is compared with a blank. The reset
// cursor is not visible, so `take_down_cursor` has no soft cursor to remove.
void clear_window(term& window) {
    term_call_control_hook(term_control::clear_window);
    window.shown.cursor = {};
    window.shown.fill({.look = window.blank(), .under = window.blank()});
    window.mark_all_dirty();
    window.full_redraw = false;
}

bool can_be_seen(const term_cursor& cursor) { return cursor.visible && !cursor.off; }

void take_down_cursor(const term& window) {
    if (!window.soft_cursor) {
        if (!can_be_seen(window.wanted.cursor)) term_call_control_hook(term_control::cursor_shape, false);
    } else if (can_be_seen(window.shown.cursor)) {
        // Draws the cell as it was last shown, which removes the painted cursor; a pending change
        // to it is drawn later with its row.
        draw_run(window, window.shown.cursor.x, window.shown.cursor.y, 1);
    }
}

bool is_right_half(const term_screen& screen, int x, int y) {
    // Only the attr is compared, so a filler whose symbol `term_repaint_rect` has set to NUL is
    // still recognised.
    return screen.contains(x, y) && screen.at(x, y).look.attr == wide_tile_filler.attr;
}

void put_up_cursor(const term& window) {
    const term_cursor cursor = window.wanted.cursor;
    if (!window.soft_cursor) {
        // After a full row the cursor stands at the width itself, which is no column, so it is put
        // on the last one.
        window.hook_cursor(cursor.off ? window.width - 1 : cursor.x, cursor.y);
        if (can_be_seen(cursor)) term_call_control_hook(term_control::cursor_shape, true);
    } else if (can_be_seen(cursor)) {
        const bool wide = is_right_half(window.shown, cursor.x + 1, cursor.y);
        (wide ? window.hook_wide_cursor : window.hook_cursor)(cursor.x, cursor.y);
    }
}

bool is_up_to_date(const term& window) {
    return window.dirty_rows.empty() && window.wanted.cursor == window.shown.cursor && !window.full_redraw;
}

}  // namespace

call_result term_refresh() {
    if (!current_term) return call_result::bad_argument;
    term& window = *current_term;
    // An unmapped window keeps its dirty ranges and `full_redraw`, so the changes wait until it is
    // mapped.
    if (!window.mapped || is_up_to_date(window)) return call_result::not_done;

    install_default_hooks(window);
    if (window.full_redraw) clear_window(window);
    take_down_cursor(window);
    draw_dirty_rows(window);
    put_up_cursor(window);
    // Kept for the next refresh, where it tells `take_down_cursor` which cell to restore and
    // `is_up_to_date` whether the cursor has changed.
    window.shown.cursor = window.wanted.cursor;
    term_call_control_hook(term_control::refresh_done);
    return call_result::ok;
}

call_result term_repaint_all() {
    if (current_term) current_term->full_redraw = true;
    return term_refresh();
}

call_result term_repaint_rect(int x1, int y1, int x2, int y2) {
    if (!current_term) return call_result::bad_argument;
    term& window = *current_term;

    rectangle area = rectangle{y1, x1, y2, x2}.clipped_to({0, 0, window.height - 1, window.width - 1});
    for (int y = area.top; y <= area.bottom && !area.empty(); ++y) {
        if (area.left > 0 && is_right_half(window.shown, area.left, y)) --area.left;
        // Both marks are needed: the dirty range makes `draw_row` look at the cells, and the NUL
        // set below makes `take_change` find them different.
        window.mark_dirty(y, area.left, area.right);
        // No character is NUL, so each of these cells now differs from what is wanted.
        for (int x = area.left; x <= area.right; ++x) window.shown.at(x, y).look.symbol = '\0';
    }
    return term_refresh();
}

}  // namespace duskmoor
