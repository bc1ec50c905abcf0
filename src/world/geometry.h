#pragma once

#include <optional>

#include "base/position.h"

namespace duskmoor {

/// How far the player can see.
inline constexpr int max_sight = 20;

/// How many steps a bolt flies.
inline constexpr int max_bolt_range = 18;

/// The longer of the two offsets plus half the shorter.
constexpr int grid_distance(position a, position b) {
    const int rows = a.y > b.y ? a.y - b.y : b.y - a.y;
    const int columns = a.x > b.x ? a.x - b.x : b.x - a.x;
    return rows > columns ? rows + columns / 2 : columns + rows / 2;
}

/// The neighbour of `from` that lies toward `to`, each coordinate moving by at most one.
constexpr position step_toward(position from, position to) {
    return {from.y + (to.y > from.y) - (to.y < from.y), from.x + (to.x > from.x) - (to.x < from.x)};
}

/// The grid itself, or if it lies outside `area` the nearest one inside.
constexpr position nearest_grid_within(const rectangle& area, position at) {
    return {std::clamp(at.y, area.top, area.bottom), std::clamp(at.x, area.left, area.right)};
}

/// Whether nothing between two grids blocks sight. The grids themselves are not tested.
bool sight_line_clear(position from, position to);

/// The grid after `at` on the line from `from` through `through` and beyond; `at` when there is no line.
[[nodiscard]] position projection_step(position at, position from, position through);

/// Whether a bolt from one grid reaches the other, monsters aside.
bool bolt_path_clear(position from, position to);

/// A random grid within the border, in sight of `centre` and at most `reach` away; none after many tries.
std::optional<position> random_spot_near(position centre, int reach);

}  // namespace duskmoor
