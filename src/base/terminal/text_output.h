#pragma once

// Text on the current terminal. Unlike the terminal's own calls these take the row first, then
// the column, and they write in white while the option `use_colour` is off.

#include <optional>
#include <string>
#include <string_view>

#include "base/colour.h"

namespace duskmoor {

/// The colour itself, or white while the option `use_colour` is off.
colour displayed_colour(colour attr);

/// Writes a text over whatever stands there.
void put_text_at(std::string_view text, int row, int column);
void put_text_colored_at(colour attr, std::string_view text, int row, int column);

/// Blanks a row from `column` on, and writes a text there.
void show_line(std::string_view text, int row, int column);
void show_line_colored(colour attr, std::string_view text, int row, int column);

/// Blanks the row of messages and prompts.
inline void clear_top_line() { show_line("", 0, 0); }

/// Blanks `row` and all rows under it.
void clear_rows_below(int row);

void cursor_to_row_col(int row, int column);

/// Where wrapped text goes; by default it goes on from the cursor.
struct wrap_layout {
    std::optional<int> row;
    std::optional<int> column;
    int margin = 0;  ///< The column at which every further row begins.
};

/// Writes a text, breaking rows between words and blanking each further row as it is begun.
void wrap_text_colored(colour attr, std::string_view text, const wrap_layout& layout = {});
inline void wrap_text(std::string_view text) { wrap_text_colored(colour::white, text); }

/// The characters in the first `width` columns of a row, with a blank for each cell that holds none.
std::string read_screen_row(int row, int width);

}  // namespace duskmoor
