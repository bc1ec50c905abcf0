#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/terminal/term_record.h"
#include "frontend/platform/desktop.h"

namespace duskmoor {

/// No cell is wider or higher; the main window's least size must still fit on a surface.
inline constexpr int largest_cell_side = largest_font_side;

/// One of the eight windows with its terminal.
struct window_record {
    term terminal;
    int index = 0;
    std::unique_ptr<desktop_window> window;  ///< Null before it is created and after it is destroyed.

    int rows = screen_rows;
    int columns = screen_columns;
    pixel_point position;  ///< Where the window is created.
    int border = 0;        ///< Blank pixels on each side of the cells.

    bool visible = false;
    bool maximized = false;  ///< The window is created so; only the main window can be.
    bool bizarre = false;    ///< Each character is drawn by itself, centred in its cell.

    std::string wanted_font;  ///< The file name that the settings give.
    std::string loaded_font;  ///< The file name of `font`; empty for none, or for the stock font.
    std::string font_path;    ///< Where `font` was read from; empty for none, or for the stock font.
    bitmap_font font;
    pixel_size font_cell;  ///< The size of one character.
    pixel_size cell;       ///< The size of one cell of the terminal; never below 1 once there is a font.

    bool is_main() const { return index == main_term_index; }
    std::string_view name() const { return term_names[index]; }

    /// The pixels of a block of cells.
    pixel_rect cell_area(int x, int y, int width = 1, int height = 1) const {
        return pixel_rect::at({border + x * cell.width, border + y * cell.height},
                              {width * cell.width, height * cell.height});
    }
};

inline checked_array<window_record, term_count> window_records;

inline window_record& main_window() { return window_records[main_term_index]; }

/// Every record but that of the main window.
inline std::span<window_record> sub_windows() { return {window_records.begin() + 1, window_records.end()}; }

/// Clears the records and gives them the settings of a first run.
void reset_window_records();

/// Stores the counts, as far as a terminal allows and, for the main window, the game's screens need.
void window_set_cell_counts(window_record& record, int columns, int rows);

/// The client area that holds the record's cells and borders.
pixel_size window_compute_size(const window_record& record);

/// Brings the whole of the window, frame and all, onto the screen where it would come up: it is moved as
/// little as it can be, and loses cells only where it is larger than the screen and may be smaller.
void window_keep_on_screen(window_record& record);

/// Gives the window, if there is one, the size of its cells and has it repainted.
void window_apply_size(window_record& record);

}  // namespace duskmoor
