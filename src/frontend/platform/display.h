#pragma once

// Displays that cannot show every colour.

#include <array>
#include <vector>

#include "frontend/platform/pixels.h"

namespace duskmoor {

enum class display_kind {
    true_colour,
    palette,          ///< It shows the colours that the window in front asks for, up to 256.
    sixteen_colours,  ///< It shows `standard_colours` alone.
};

/// The colours that a window asks of a palette display.
using logical_palette = std::vector<rgb>;

/// The colours that every display has, by their index on one of sixteen colours.
inline constexpr std::array<rgb, 16> standard_colours{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

/// The palette of a picture that brings none of its own.
inline logical_palette default_palette() { return {standard_colours.begin(), standard_colours.end()}; }

}  // namespace duskmoor
