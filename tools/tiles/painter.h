#pragma once

#include <compare>
#include <string>

#include "art.h"
#include "base/colour.h"

namespace duskmoor {

enum class tile_light { plain, dark, torch };

/// Everything that decides the pixels of a tile.
struct tile_design {
    std::string look;
    colour tint = colour::white;  ///< For the layers that name none of their own.
    tile_light light = tile_light::plain;
    bool transposed = false;  ///< Rows and columns change places.

    auto operator<=>(const tile_design&) const = default;
};

/// Paints a tile with the side of a picture, or with half or twice that.
image paint_tile(const art_collection& art, const tile_design& design, int side);

}  // namespace duskmoor
