#pragma once

#include <algorithm>
#include <array>

#include "base/checked_array.h"

namespace duskmoor {

/// A grid of the level, or the offset between two: row first, then column.
struct position {
    int y = 0;
    int x = 0;

    constexpr bool operator==(const position&) const = default;
    constexpr position& operator+=(position offset) { return *this = *this + offset; }
    friend constexpr position operator+(position a, position b) { return {a.y + b.y, a.x + b.x}; }
    friend constexpr position operator-(position a, position b) { return {a.y - b.y, a.x - b.x}; }
    friend constexpr position operator*(position offset, int times) {
        return {offset.y * times, offset.x * times};
    }
};

/// A direction, numbered as on the keypad. When aiming, `here` means "at the target".
enum class direction {
    none = 0,
    south_west = 1,
    south = 2,
    south_east = 3,
    west = 4,
    here = 5,
    east = 6,
    north_west = 7,
    north = 8,
    north_east = 9,
};

/// The change of row and of column for one step in each direction.
inline constexpr enum_array<direction, int, 10> keypad_dy{{0, 1, 1, 1, 0, 0, 0, -1, -1, -1}};
inline constexpr enum_array<direction, int, 10> keypad_dx{{0, -1, 0, 1, -1, 0, 1, -1, 0, 1}};

/// The offset of one step.
constexpr position offset_of(direction way) { return {keypad_dy[way], keypad_dx[way]}; }

/// The grid one step from `from`.
constexpr position step(position from, direction way) { return from + offset_of(way); }

/// The eight directions in the order in which the rules try them: straight ones, then diagonals.
inline constexpr std::array<direction, 8> compass_directions{
    direction::south,      direction::north,      direction::east,       direction::west,
    direction::south_east, direction::south_west, direction::north_east, direction::north_west,
};

/// The eight grids around `at`, in the order of `compass_directions`.
constexpr std::array<position, 8> neighbours(position at) {
    std::array<position, 8> around;
    for (int i = 0; i < 8; ++i) around[i] = step(at, compass_directions[i]);
    return around;
}

/// A block of grids; all four edges belong to it.
struct rectangle {
    int top = 0;
    int left = 0;
    int bottom = -1;
    int right = -1;

    /// The square that reaches `radius` grids from `centre` each way.
    static constexpr rectangle around(position centre, int radius) {
        return {centre.y - radius, centre.x - radius, centre.y + radius, centre.x + radius};
    }

    constexpr int height() const { return bottom - top + 1; }
    constexpr int width() const { return right - left + 1; }
    constexpr bool empty() const { return bottom < top || right < left; }
    constexpr bool contains(position at) const {
        return at.y >= top && at.y <= bottom && at.x >= left && at.x <= right;
    }

    /// This block with `margin` more grids on every side (fewer when negative).
    constexpr rectangle grown(int margin) const {
        return {top - margin, left - margin, bottom + margin, right + margin};
    }

    /// The grids that also lie in `bounds`.
    constexpr rectangle clipped_to(const rectangle& bounds) const {
        return {std::max(top, bounds.top), std::max(left, bounds.left), std::min(bottom, bounds.bottom),
                std::min(right, bounds.right)};
    }

    constexpr bool operator==(const rectangle&) const = default;
};

/// The grids of a rectangle, row by row and left to right.
class grids_in {
public:
    class iterator {
    public:
        constexpr iterator(position at, int left, int right) : at_(at), left_(left), right_(right) {}
        constexpr position operator*() const { return at_; }
        constexpr iterator& operator++() {
            if (++at_.x > right_) at_ = {at_.y + 1, left_};
            return *this;
        }
        constexpr bool operator==(const iterator& other) const { return at_ == other.at_; }

    private:
        position at_;
        int left_;
        int right_;
    };

    explicit constexpr grids_in(const rectangle& area) : area_(area.empty() ? rectangle{} : area) {}

    constexpr iterator begin() const { return {{area_.top, area_.left}, area_.left, area_.right}; }
    constexpr iterator end() const { return {{area_.bottom + 1, area_.left}, area_.left, area_.right}; }

private:
    rectangle area_;
};

}  // namespace duskmoor
