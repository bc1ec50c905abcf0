// How a terminal draws into its window. Each hook works on the window of the current terminal.

#include "frontend/win/term_hooks.h"

#include "base/scoped_value.h"
#include "base/text/strings.h"
#include "frontend/win/colours.h"
#include "frontend/win/graphics.h"
#include "frontend/win/host.h"
#include "frontend/win/window_record.h"

namespace duskmoor {
namespace {

constexpr int handled = 0;
constexpr int not_handled = 1;

// The cast holds because window_attach_term stores the record in owner_data; a hook may run only
// while current_term is a terminal set up there.
window_record& current_window() { return *static_cast<window_record*>(current_term->owner_data); }

surface& current_canvas() { return current_window().window->canvas(); }

// Blackens the block of cells but not the border around it.
void clear_all_cells() {
    const window_record& record = current_window();
    current_canvas().fill(record.cell_area(0, 0, record.columns, record.rows), rgb_black);
}

int window_hook_user(int) { return handled; }

// The meaning of value depends on the code: for process_events nonzero means wait for a message,
// for delay it is the time to sleep. An unknown code is reported as not_handled.
int window_hook_control(term_control code, int value) {
    switch (code) {
        case term_control::process_events: {
            // The flag is set before the pump runs and restored when the scope ends, so messages
            // handled during the wait see it as true.
            const scoped_value waiting(game_waits_for_key, value != 0);
            host->pump_one_message(value != 0);
            break;
        }
        case term_control::discard_events: host->pump_all_messages(); break;
        case term_control::clear_window: clear_all_cells(); break;
        case term_control::bell: host->beep(); break;
        case term_control::idle: host->pump_one_message(false); break;
        case term_control::settings_changed: settings_apply(); break;
        case term_control::delay:
            // Zero or less does not sleep, yet still counts as handled.
            if (value > 0) host->sleep(value);
            break;
        default: return not_handled;
    }
    return handled;
}

void window_hook_cursor(int x, int y) {
    current_canvas().frame(current_window().cell_area(x, y), cursor_brush);
}

void window_hook_wide_cursor(int x, int y) {
    // The frame spans two cells, for a character that takes up both.
    current_canvas().frame(current_window().cell_area(x, y, 2), cursor_brush);
}

void window_hook_erase(int x, int y, int count) {
    current_canvas().fill(current_window().cell_area(x, y, count), rgb_black);
}

/// The shift rounds down, also where a character is larger than its cell.
int centring_offset(int cell_side, int character_side) { return (cell_side - character_side) >> 1; }

// Draws a run in one call when the font fills the cells exactly, and otherwise character by
// character, so that each stays in its own column.
void window_hook_text(int x, int y, colour attr, std::string_view text) {
    const window_record& record = current_window();
    surface& canvas = current_canvas();
    const pixel_rect run = record.cell_area(x, y, length_of(text));
    const rgb ink = text_colour(attr);

    // The whole run is blackened first, because a character smaller than its cell would leave old
    // pixels around it.
    canvas.fill(run, rgb_black);
    // If the cell were wider than the character, a run drawn in one call would drift away from the
    // columns.
    if (!record.bizarre && record.cell == record.font_cell) {
        canvas.draw_text({run.left, run.top}, text, record.font, ink, run);
        return;
    }
    // A character 8 wide in a cell of 16 starts 4 pixels in; one 13 wide in a cell of 8 gives -5
    // >> 1 = -3 and starts 3 pixels to the left.
    pixel_point corner{run.left + centring_offset(record.cell.width, record.font_cell.width),
                       run.top + centring_offset(record.cell.height, record.font_cell.height)};
    for (const char& character : text) {
        // Clipped to the canvas and not to the run, so a character larger than its cell may reach
        // over its neighbours.
        canvas.draw_text(corner, {&character, 1}, record.font, ink, canvas.bounds());
        corner.x += record.cell.width;
    }
}

/// Where the tile of a glyph lies in both bitmaps.
pixel_rect tile_area(glyph look) {
    // The low seven bits give the place, the symbol choosing the column and the attribute the row:
    // symbol 0x85 with attribute 0x82 is column 5, row 2.
    constexpr int place_bits = 0x7F;
    return pixel_rect::at({(look.symbol & place_bits) * tile_cell_size.width,
                           (to_int(look.attr) & place_bits) * tile_cell_size.height},
                          tile_cell_size);
}

// Lays the figure over its ground. Without a mask bitmap the figure is taken as its own ground,
// and one plain copy draws it.
void draw_tile(surface& canvas, pixel_rect target, const term_cell& cell) {
    const pixel_rect figure = tile_area(cell.look);
    const bool masked = !mask_bitmap.picture.bounds().empty();
    const pixel_rect ground = masked ? tile_area(cell.under) : figure;

    canvas.copy(target, tile_bitmap.picture, ground);
    if (figure == ground) return;
    // The mask must come first: where its bits are 0 it blackens the ground, and where they are 1
    // the ground stays. The OR then puts the figure into the blackened part, which relies on the
    // tile being black outside its figure.
    canvas.copy(target, mask_bitmap.picture, figure, pixel_blend::bitwise_and);
    canvas.copy(target, tile_bitmap.picture, figure, pixel_blend::bitwise_or);
}

void window_hook_tiles(int x, int y, std::span<const term_cell> cells) {
    window_hook_erase(x, y, static_cast<int>(cells.size()));
    for (const term_cell& cell : cells) draw_tile(current_canvas(), current_window().cell_area(x++, y), cell);
}

}  // namespace

void window_attach_term(window_record& record) {
    term& terminal = record.terminal;
    // Takes its size from the record, so the cell counts must be settled before this call.
    term_setup(terminal, record.columns, record.rows,
               record.is_main() ? main_key_queue_size : sub_window_key_queue_size);
    terminal.soft_cursor = true;
    terminal.tiles_for_high_cells = true;
    terminal.blank_attr = colour::white;
    terminal.blank_char = ' ';

    terminal.hook_user_command = window_hook_user;
    terminal.hook_control = window_hook_control;
    terminal.hook_cursor = window_hook_cursor;
    terminal.hook_wide_cursor = window_hook_wide_cursor;
    terminal.hook_erase = window_hook_erase;
    terminal.hook_text = window_hook_text;
    terminal.hook_tiles = window_hook_tiles;
    // The terminal keeps a bare pointer, so the record must stay at its address for as long as the
    // terminal is in use.
    terminal.owner_data = &record;
    term_table[record.index] = &terminal;
}

}  // namespace duskmoor
