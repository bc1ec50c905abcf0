#pragma once

#include "base/position.h"
#include "commands/repetition.h"

namespace duskmoor {

/// Makes a grid plain floor, and has the player forget what stood there.
void reduce_to_floor(position grid);

/// A turn's work on the wall, rubble, plant or water on a grid.
progress dig_one_turn(position grid);

}  // namespace duskmoor
