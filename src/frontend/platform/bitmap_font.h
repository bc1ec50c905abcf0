#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/platform/pixels.h"

namespace duskmoor {

/// No font has wider or higher characters.
inline constexpr int largest_font_side = 100;

/// The 256 characters of a fixed-pitch font, each a block of pixels that are inked or not.
class bitmap_font {
public:
    static constexpr int character_count = 256;

    bitmap_font() = default;

    /// A font of blank characters whose baseline is `ascent` rows from the top.
    bitmap_font(pixel_size cell, int ascent)
        : cell_(cell), ascent_(ascent), ink_(std::size_t{character_count} * cell.width * cell.height) {}

    pixel_size cell() const { return cell_; }
    int ascent() const { return ascent_; }

    bool has_ink(int code, int x, int y) const { return holds(x, y) && ink_[index_of(code, x, y)]; }

    /// Inks one pixel of a character; one outside its block is dropped.
    void put_ink(int code, int x, int y) {
        if (holds(x, y)) ink_[index_of(code, x, y)] = 1;
    }

    bool operator==(const bitmap_font&) const = default;

private:
    bool holds(int x, int y) const { return pixel_rect::at({}, cell_).contains(x, y); }
    int index_of(int code, int x, int y) const { return (code * cell_.height + y) * cell_.width + x; }

    pixel_size cell_;
    int ascent_ = 0;
    std::vector<std::uint8_t> ink_;
};

/// The first font of a bitmap font file; nothing when the file is missing, damaged or of another kind.
std::optional<bitmap_font> read_bitmap_font(std::string_view path);

}  // namespace duskmoor
