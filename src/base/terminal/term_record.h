#pragma once

// The terminal as a front end sees it. Game code needs only base/terminal/term.h.

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/terminal/key_ring.h"
#include "base/terminal/term.h"

namespace duskmoor {

/// No terminal has more columns or rows.
inline constexpr int largest_term_side = 255;

/// The places in the key queue of the main window and of a sub-window.
inline constexpr int main_key_queue_size = 1024;
inline constexpr int sub_window_key_queue_size = 16;

/// The rows, or the columns of one row, that may differ from what the window shows.
struct dirty_range {
    int first = largest_term_side;
    int last = -1;

    bool empty() const { return first > last; }
    void widen(int from, int to) {
        first = std::min(first, from);
        last = std::max(last, to);
    }
};

/// A virtual terminal: what the game wants in one window, what the window shows, and its keys.
struct term {
    void* owner_data = nullptr;  ///< The front end's record of the window.

    bool active = false;                ///< It has been current at least once.
    bool mapped = false;                ///< It is shown; otherwise a refresh does nothing.
    bool full_redraw = false;           ///< The next refresh clears the window and draws every cell.
    bool fixed_size = false;            ///< It cannot be resized.
    bool spare_corner = false;          ///< The bottom right cell is never drawn.
    bool soft_cursor = false;           ///< The cursor hooks paint over a cell, which must be restored.
    bool tiles_always = false;          ///< Every cell is drawn by `hook_tiles`.
    bool tiles_for_high_cells = false;  ///< Tiles are drawn by `hook_tiles`, the rest as text.
    bool text_for_blank = false;        ///< Dark text is drawn, not erased.
    bool no_idle_calls = false;         ///< `term_control::idle` is not sent.
    bool no_row_calls = false;          ///< `term_control::row_drawn` is not sent.

    colour blank_attr = colour::dark;
    char blank_char = ' ';

    key_ring key_queue;

    int width = 0;
    int height = 0;
    dirty_range dirty_rows;
    std::vector<dirty_range> dirty_columns;

    term_screen shown;
    term_screen wanted;
    std::optional<term_screen> spare;
    std::optional<term_screen> snapshot;

    // Any hook may be left empty. The terminal is current while its control and drawing hooks run.
    std::function<void(term&)> hook_activate;
    std::function<void(term&)> hook_release;
    std::function<int(int number)> hook_user_command;
    std::function<int(term_control code, int value)> hook_control;
    std::function<void(int x, int y)> hook_cursor;
    std::function<void(int x, int y)> hook_wide_cursor;
    std::function<void(int x, int y, int count)> hook_erase;
    std::function<void(int x, int y, colour attr, std::string_view text)> hook_text;
    std::function<void(int x, int y, std::span<const term_cell> cells)> hook_tiles;

    glyph blank() const { return {blank_attr, blank_char}; }

    /// Notes that some cells of row `y` may have changed.
    void mark_dirty(int y, int left, int right) {
        dirty_rows.widen(y, y);
        dirty_columns[y].widen(left, right);
    }
    void mark_all_dirty() {
        for (int y = 0; y < height; ++y) mark_dirty(y, 0, width - 1);
    }
};

/// Makes `window` a new, empty terminal without hooks. It does not become current.
void term_setup(term& window, int width, int height, int key_queue_size);

/// Ends a terminal and frees its screens. If it was current, none is.
void term_release(term& window);

/// Resizes the current terminal, keeping its top left corner; `not_done` when it has that size.
call_result term_change_size(int width, int height);

/// Draws a block of the current terminal again, both corners included, after its window was uncovered.
call_result term_repaint_rect(int x1, int y1, int x2, int y2);

}  // namespace duskmoor
