#pragma once

// What all the builders of a level use. They write features straight into the grid: nobody is looking yet.

#include <string_view>

#include "base/position.h"
#include "data/terrain.h"
#include "world/grid.h"

namespace duskmoor {

/// Sets the size of the level, in whole panels, and how far the panel can scroll on it.
void set_level_size(int height, int width);

/// Writes a feature.
inline void carve(position at, terrain what) { cell_at(at).feature = what; }

/// Writes a feature on every grid of a block.
void carve_block(const rectangle& block, terrain what);

/// Writes a feature on the four edges of a block.
void carve_outline(const rectangle& block, terrain what);

/// The block that reaches so many rows and columns each way from a centre.
constexpr rectangle block_around(position centre, int rows, int columns) {
    return {centre.y - rows, centre.x - columns, centre.y + rows, centre.x + columns};
}

/// A random grid of a block.
position random_grid_in(const rectangle& block);

/// One of the four straight steps, at random.
position random_cardinal_dir();

/// How many of the four grids straight beside `at` pass a test.
template <typename Test>
int count_cardinal_neighbours(position at, Test passes) {
    int count = 0;
    for (direction way : {direction::south, direction::north, direction::east, direction::west}) {
        if (passes(step(at, way))) ++count;
    }
    return count;
}

/// Tells what the generator is doing, while the option `debug_room` is on.
void report_building(std::string_view text);

}  // namespace duskmoor
