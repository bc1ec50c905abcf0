#pragma once

// The graphics modes and their tiles.

#include "frontend/win/bitmap_file.h"

namespace duskmoor {

/// The mode without tiles; the three others have tiles of 8, 16 and 32 pixels.
inline constexpr int text_mode = 0;
inline constexpr int graphics_mode_count = 4;

/// The mode that is wanted. `settings_apply` makes it the `graphics_mode_in_use`, or resets it.
inline int graphics_mode = text_mode;

inline bitmap_record tile_bitmap;

/// Black where a tile covers the terrain under it; empty in a mode whose tiles cover their whole cell.
inline bitmap_record mask_bitmap;

/// The size of one tile in both bitmaps.
inline pixel_size tile_cell_size;

/// Releases both bitmaps.
void release_tiles();

/// Brings the colours, the tiles and the sizes of the terminals in line with what is wanted.
void settings_apply();

}  // namespace duskmoor
