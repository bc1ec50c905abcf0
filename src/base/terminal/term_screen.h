#pragma once

#include <cassert>
#include <vector>

#include "base/colour.h"

namespace duskmoor {

/// Stands in the right half of a double-width tile, and is never drawn.
inline constexpr glyph wide_tile_filler{static_cast<colour>(0xFF), '\xFF'};

/// Whether a glyph names the row and column of a tile: both of its bytes have their top bit set.
constexpr bool is_tile(glyph look) {
    return (static_cast<unsigned char>(look.attr) & static_cast<unsigned char>(look.symbol) & 0x80) != 0;
}

/// One cell of a terminal.
struct term_cell {
    glyph look;
    glyph under;  ///< The terrain, which shows through a masked tile.

    constexpr bool operator==(const term_cell&) const = default;
};

struct term_cursor {
    int x = 0;
    int y = 0;
    bool off = false;  ///< Past the right edge or outside the window: nothing can be written there.
    bool visible = false;

    constexpr bool operator==(const term_cursor&) const = default;
};

/// A grid of cells and a cursor.
class term_screen {
public:
    term_screen() = default;
    term_screen(int width, int height) : width_(width), height_(height), cells_(width * height) {}

    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    term_cell& at(int x, int y) {
        assert(contains(x, y));
        return cells_.data()[y * width_ + x];
    }
    const term_cell& at(int x, int y) const {
        assert(contains(x, y));
        return cells_.data()[y * width_ + x];
    }

    void fill(const term_cell& cell) { cells_.assign(cells_.size(), cell); }

    /// Takes a new size and keeps the top left corner. A cursor that is left outside goes off.
    void resize(int width, int height);

    term_cursor cursor;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<term_cell> cells_;
};

}  // namespace duskmoor
