#pragma once

#include <string>
#include <string_view>

#include "frontend/win/window_record.h"

namespace duskmoor {

/// What the name of a font file tells.
struct font_name {
    std::string file;  ///< Without its directory, in upper case.
    pixel_size cell;   ///< 0 for a side that the name does not give.
};

/// Reads a path such as "font/8x13.fon".
font_name font_name_cell_size(std::string_view path);

/// Drops the window's font and loads the one at `path`; tells whether that succeeded.
bool window_load_font(window_record& record, std::string_view path);

/// Loads the font that the settings name, and makes the cells its size where they give none.
void window_load_wanted_font(window_record& record);

/// Lets the player pick a font file, and fits the cells and the window to it.
void window_choose_font(window_record& record);

}  // namespace duskmoor
