#pragma once

// Where the rooms of a level go. The level is divided into square blocks, and no two rooms share one.

#include <vector>

#include "base/checked_array.h"
#include "base/position.h"
#include "world/grid.h"

namespace duskmoor {

inline constexpr int block_size = 11;

enum class room_type { simple, overlapping, crossed, large, nest, pit, lesser_vault, greater_vault };

/// The rooms built so far on the level in the making.
struct level_build_scratch {
    std::vector<position> room_centres;
    checked_array<checked_array<bool, max_level_width / block_size>, max_level_height / block_size> block_map;
    bool nest_or_pit_built = false;
};

/// Builds a room at a block, if the depth allows its type and all the blocks that it needs are free.
bool try_room_type(level_build_scratch& scratch, position block, room_type type);

/// Makes the level's attempts at rooms, and returns the centres of those that were built.
std::vector<position> build_rooms(bool simple_rooms_only);

}  // namespace duskmoor
