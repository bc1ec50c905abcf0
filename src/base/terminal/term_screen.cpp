/*
 * Resizes a grid by building a new one, copying row by row the part that both sizes share, and
 * moving it into place of the old.
 */
#include "base/terminal/term_screen.h"

#include <algorithm>
#include <utility>

namespace duskmoor {

void term_screen::resize(int width, int height) {
    if (width == width_ && height == height_) return;

    term_screen resized(width, height);
    for (int y = 0; y < std::min(height, height_); ++y) {
        std::copy_n(&at(0, y), std::min(width, width_), &resized.at(0, y));
    }
    resized.cursor = cursor;
    if (!resized.contains(cursor.x, cursor.y)) resized.cursor.off = true;
    *this = std::move(resized);
}

}  // namespace duskmoor
