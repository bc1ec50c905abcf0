#pragma once

#include <cassert>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/platform/pixels.h"

namespace duskmoor {

class bitmap_font;

/// No surface is wider or higher.
inline constexpr int largest_surface_side = 8192;

/// How a copied pixel meets the one that is there.
enum class pixel_blend { replace, bitwise_and, bitwise_or };

/// A picture in memory, row by row from the top. Drawing is clipped to it.
class surface {
public:
    surface() = default;
    explicit surface(pixel_size size) { resize(size); }

    pixel_size size() const { return size_; }
    pixel_rect bounds() const { return pixel_rect::at({}, size_); }

    rgb at(int x, int y) const { return pixels_[index_of(x, y)]; }

    /// A pixel to set while building a picture; unlike drawing, that is not noted as a change.
    rgb& at(int x, int y) { return pixels_[index_of(x, y)]; }

    /// The pixels of one row, for copying them out in bulk.
    std::span<const rgb> row(int y) const {
        return std::span(pixels_).subspan(index_of(0, y), static_cast<std::size_t>(size_.width));
    }

    /// Takes a new size. The top left corner is kept and the rest is black.
    void resize(pixel_size size);

    void fill(pixel_rect area, rgb colour);

    /// Colours the outermost pixels of `area`.
    void frame(pixel_rect area, rgb colour);

    /// Draws the ink of a row of characters from `corner` on, as far as it lies within `clip`.
    void draw_text(pixel_point corner, std::string_view text, const bitmap_font& font, rgb colour,
                   pixel_rect clip);

    /// Copies a block of another surface, repeating or dropping pixels where the sizes differ.
    void copy(pixel_rect target, const surface& source, pixel_rect from,
              pixel_blend blend = pixel_blend::replace);

    /// The blocks drawn on since the last call.
    std::vector<pixel_rect> take_changes() { return std::exchange(changes_, {}); }

private:
    int index_of(int x, int y) const {
        assert(bounds().contains(x, y));
        return y * size_.width + x;
    }

    /// What lies on the surface of an area that is about to be drawn on.
    pixel_rect begin_change(pixel_rect area);

    pixel_size size_;
    std::vector<rgb> pixels_;
    std::vector<pixel_rect> changes_;
};

}  // namespace duskmoor
