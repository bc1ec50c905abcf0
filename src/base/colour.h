#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace duskmoor {

/// The attribute of a screen cell. Values above these sixteen are user colours or rows of tiles.
enum class colour : std::uint8_t {
    dark,
    white,
    slate,
    orange,
    red,
    green,
    blue,
    umber,
    light_dark,
    light_slate,
    violet,
    yellow,
    light_red,
    light_green,
    light_blue,
    light_umber,
};

/// The letters by which files name the sixteen colours, in their order.
inline constexpr std::string_view colour_letters = "dwsorgbuDWvyRGBU";

/// The colour that a letter names, if any.
constexpr std::optional<colour> colour_letter_index(char letter) {
    const auto index = colour_letters.find(letter);
    if (index == std::string_view::npos) return std::nullopt;
    return static_cast<colour>(index);
}

/// The letter of a colour; of any other attribute, that of its low four bits.
constexpr char colour_letter(colour attr) {
    return colour_letters[static_cast<std::uint8_t>(attr) % colour_letters.size()];
}

/// What a thing looks like in one cell: a coloured symbol, or the row and column of a tile.
struct glyph {
    colour attr = colour::dark;
    char symbol = '\0';

    constexpr bool operator==(const glyph&) const = default;
};

}  // namespace duskmoor
