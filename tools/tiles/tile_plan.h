#pragma once

#include <map>
#include <string>

#include "painter.h"

namespace duskmoor {

inline constexpr int sheet_columns = 32;

/// What lies where on the sheets, which all have the same layout.
struct tile_plan {
    std::map<int, tile_design> cells;  ///< Numbered row by row from the top left.
    std::string preferences;           ///< The file that tells the game where its tiles are.

    int rows() const { return cells.rbegin()->first / sheet_columns + 1; }
};

/// Finds a tile for everything in the game's tables of features, kinds and races.
tile_plan plan_tiles(const art_collection& art);

}  // namespace duskmoor
