/*
 * Value types for colours and whole-pixel geometry, usable in constant expressions. Blocks are
 * half-open, and width, emptiness, containment, clipping and joining all rest on that, so a new
 * meaning for an edge must reach each of them.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace duskmoor {

/// A colour as 0xRRGGBB.
using rgb = std::uint32_t;

inline constexpr rgb rgb_black = 0;

constexpr rgb make_rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Red lands highest: 0x12, 0x34 and 0x56 make 0x123456. The top byte stays clear.
    return rgb{red} << 16 | rgb{green} << 8 | rgb{blue};
}

struct pixel_point {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const pixel_point&) const = default;
};

struct pixel_size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const pixel_size&) const = default;
};

/// A block of pixels. Its right and bottom edges lie just outside it.
struct pixel_rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr pixel_rect at(pixel_point corner, pixel_size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr pixel_size size() const { return {width(), height()}; }
    // Crossed edges count as empty too, as clipped_to() can leave them.
    constexpr bool empty() const { return left >= right || top >= bottom; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    constexpr pixel_rect clipped_to(const pixel_rect& limit) const {
        // Blocks that do not meet give crossed edges: columns 0 to 5 clipped to 10 to 20 give left
        // 10, right 5 and width -5. Test empty() before using the size.
        return {std::max(left, limit.left), std::max(top, limit.top), std::min(right, limit.right),
                std::min(bottom, limit.bottom)};
    }

    /// The smallest block that holds both.
    constexpr pixel_rect joined_with(const pixel_rect& other) const {
        // An empty block is not skipped: a default one joined with columns 10 to 20 gives 0 to 20.
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    constexpr bool operator==(const pixel_rect&) const = default;
};

}  // namespace duskmoor
