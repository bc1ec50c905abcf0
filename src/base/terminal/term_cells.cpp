// Writing and reading the wanted screen.

#include "base/terminal/term.h"
#include "base/terminal/term_record.h"
#include "base/text/strings.h"

namespace duskmoor {
namespace {

bool is_inside(int x, int y) { return current_term && current_term->wanted.contains(x, y); }

// With no current terminal `term_cursor_position` reports a cursor that is off, so this one test
// covers a missing terminal as well as a full row.
bool cursor_is_usable() {
    const term_cursor cursor = term_cursor_position();
    return !cursor.off && is_inside(cursor.x, cursor.y);
}

// Compares look and terrain together, and leaves an equal cell out of the dirty range so that the
// next refresh has less to visit. The place must lie inside the window, for `at` only asserts it.
void store(int x, int y, const term_cell& cell) {
    term_cell& stored = current_term->wanted.at(x, y);
    if (stored == cell) return;
    stored = cell;
    current_term->mark_dirty(y, x, x);
}

/// As much of a text as fits from column `x` on. A NUL ends it.
std::string_view fitted(std::string_view text, int x) {
    // `x` must not exceed the width: a negative length would turn into a huge unsigned one and cut
    // nothing off. With width 80 and `x` 77, three characters remain.
    text = text.substr(0, current_term->width - x);
    return text.substr(0, text.find('\0'));
}

// `not_done` here means that the row is now full, not that the write failed: from column 78 of 80,
// two columns lead to 80 and the cursor goes off.
call_result advance_cursor(int columns) {
    term_cursor& cursor = current_term->wanted.cursor;
    cursor.x += columns;
    cursor.off = cursor.x >= current_term->width;
    return cursor.off ? call_result::not_done : call_result::ok;
}

}  // namespace

call_result term_store_cell(int x, int y, glyph look, glyph under) {
    if (!is_inside(x, y)) return call_result::bad_argument;
    // A dark `under.attr` or a NUL `under.symbol` means that this half of the old terrain stays;
    // each is tested by itself.
    const glyph old_under = current_term->wanted.at(x, y).under;
    if (under.attr == colour::dark) under.attr = old_under.attr;
    if (under.symbol == '\0') under.symbol = old_under.symbol;
    store(x, y, {look, under});
    return call_result::ok;
}

call_result term_store_run(int x, int y, colour attr, std::string_view text) {
    if (!is_inside(x, y)) return call_result::bad_argument;
    // Unlike `term_store_cell`, this resets the terrain under the cells it stores.
    for (const char symbol : fitted(text, x)) store(x++, y, {.look = {attr, symbol}});
    return call_result::ok;
}

call_result term_set_cell(int x, int y, colour attr, char symbol) {
    if (!is_inside(x, y)) return call_result::bad_argument;
    // `term_repaint_rect` puts NUL into shown cells to force a redraw, so a wanted NUL could pass
    // for already drawn.
    if (symbol == '\0') return call_result::refused;
    return term_store_cell(x, y, {attr, symbol});
}

call_result term_move_cursor(int x, int y) {
    if (!is_inside(x, y)) return call_result::bad_argument;
    term_cursor& cursor = current_term->wanted.cursor;
    cursor = {.x = x, .y = y, .off = false, .visible = cursor.visible};
    return call_result::ok;
}

call_result term_write_char(colour attr, char symbol) {
    if (!cursor_is_usable()) return call_result::bad_argument;
    const term_cursor cursor = term_cursor_position();
    const call_result result = term_set_cell(cursor.x, cursor.y, attr, symbol);
    return succeeded(result) ? advance_cursor(1) : result;
}

call_result term_write_text(colour attr, std::string_view text) {
    if (!cursor_is_usable()) return call_result::bad_argument;
    const term_cursor cursor = term_cursor_position();
    term_store_run(cursor.x, cursor.y, attr, text);
    // Counts only what fitted: ten characters at column 75 of 80 store five, and the cursor stops
    // at 80.
    return advance_cursor(length_of(fitted(text, cursor.x)));
}

call_result term_write_char_at(int x, int y, colour attr, char symbol) {
    const call_result result = term_move_cursor(x, y);
    return succeeded(result) ? term_write_char(attr, symbol) : result;
}

call_result term_write_text_at(int x, int y, colour attr, std::string_view text) {
    const call_result result = term_move_cursor(x, y);
    return succeeded(result) ? term_write_text(attr, text) : result;
}

call_result term_blank_cells(int x, int y, int count) {
    const call_result result = term_move_cursor(x, y);
    if (!succeeded(result) || count <= 0) return result;

    const term& window = *current_term;
    const int end = x + std::min(count, window.width - x);
    // Half of a wide tile cannot stay behind.
    if (x > 0 && window.wanted.at(x, y).look == wide_tile_filler) --x;
    // `end` stays where it was when `x` stepped left: for `x` 10 and `count` 3, cells 9 to 12 are
    // blanked, while the cursor stays at 10.
    for (const glyph blank = window.blank(); x < end; ++x) {
        // A cell that already looks blank keeps its terrain.
        if (window.wanted.at(x, y).look != blank) store(x, y, {.look = blank});
    }
    return call_result::ok;
}

call_result term_blank_screen() {
    if (!current_term) return call_result::bad_argument;
    // The shown screen is left alone here; the refresh resets it when it finds `full_redraw` set.
    current_term->wanted.fill({.look = current_term->blank()});
    current_term->mark_all_dirty();
    current_term->full_redraw = true;
    return term_move_cursor(0, 0);
}

call_result term_set_cursor_visible(bool visible) {
    if (!current_term) return call_result::bad_argument;
    if (term_cursor_is_visible() == visible) return call_result::not_done;
    current_term->wanted.cursor.visible = visible;
    return call_result::ok;
}

term_cursor term_cursor_position() {
    return current_term ? current_term->wanted.cursor : term_cursor{.off = true};
}

std::optional<glyph> term_read_cell(int x, int y) {
    if (!is_inside(x, y)) return std::nullopt;
    return current_term->wanted.at(x, y).look;
}

}  // namespace duskmoor
