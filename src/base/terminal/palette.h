#pragma once

#include <cstdint>
#include <string_view>

#include "base/checked_array.h"
#include "base/colour.h"

namespace duskmoor {

inline constexpr int named_colour_count = 16;
inline constexpr int palette_size = 256;

/// How a front end paints one attribute.
struct palette_entry {
    std::uint8_t display_index = 0;  ///< What stands in for it on a display of 16 colours.
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const palette_entry&) const = default;
};

/// The colours that a game starts with.
inline constexpr enum_array<colour, palette_entry, palette_size> default_game_colours{{{
    {0, 0, 0, 0},
    {0, 255, 255, 255},
    {0, 128, 128, 128},
    {0, 255, 128, 0},
    {0, 192, 0, 0},
    {0, 0, 128, 64},
    {0, 0, 0, 255},
    {0, 128, 64, 0},
    {0, 64, 64, 64},
    {0, 192, 192, 192},
    {0, 255, 0, 255},
    {0, 255, 255, 0},
    {0, 255, 0, 0},
    {0, 0, 255, 0},
    {0, 0, 255, 255},
    {0, 192, 128, 64},
}}};

/// Changed by preference files and the colour editor. The front end fills in the display indices.
inline enum_array<colour, palette_entry, palette_size> game_colours = default_game_colours;

/// The display index of each attribute.
inline enum_array<colour, std::uint8_t, palette_size> game_colour_vga_index{
    {0, 7, 3, 12, 4, 2, 1, 6, 8, 11, 5, 14, 13, 10, 9, 6}};

inline constexpr enum_array<colour, std::string_view, named_colour_count> game_colour_names{
    {"Dark", "White", "Slate", "Orange", "Red", "Green", "Blue", "Umber", "Light Dark", "Light Slate",
     "Violet", "Yellow", "Light Red", "Light Green", "Light Blue", "Light Umber"}};

}  // namespace duskmoor
