#pragma once

// The panel is the part of the level that the main screen shows. It scrolls by half its size.

#include "base/position.h"

namespace duskmoor {

inline constexpr int panel_height = 22;
inline constexpr int panel_width = 66;
inline constexpr int panel_row_step = panel_height / 2;
inline constexpr int panel_col_step = panel_width / 2;

/// The screen cell of the panel's top left grid: below the message line, right of the sidebar.
inline constexpr position panel_screen_origin{1, 13};

/// The panel's place, in steps from the level's top left corner.
inline int panel_row = 0;
inline int panel_col = 0;

/// The largest `panel_row` and `panel_col` that the level has room for.
inline int panel_row_limit = 0;
inline int panel_col_limit = 0;

// The first and last row and column shown.
inline int panel_row_min = 0;
inline int panel_row_max = panel_height - 1;
inline int panel_col_min = 0;
inline int panel_col_max = panel_width - 1;

/// The grids shown.
inline rectangle panel_area() { return {panel_row_min, panel_col_min, panel_row_max, panel_col_max}; }

inline bool panel_contains(position at) { return panel_area().contains(at); }

/// The screen row and column at which a grid of the panel is drawn.
inline position screen_cell_of(position at) {
    return at - position{panel_row_min, panel_col_min} + panel_screen_origin;
}

/// Sets the bounds from `panel_row` and `panel_col`.
void panel_bounds_from_panel_index();

/// Sets the indices and the far bounds from `panel_row_min` and `panel_col_min`.
void panel_index_from_bounds();

/// Scrolls the panel, if need be, after the player has moved.
void keep_player_on_panel();

}  // namespace duskmoor
