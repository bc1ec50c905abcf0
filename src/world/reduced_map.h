#pragma once

#include "base/position.h"

namespace duskmoor {

/// Draws the level at a third of its size in the current terminal; returns the player's row and column.
position reduced_map_draw();

/// Shows the reduced map until a key is pressed.
void reduced_map_command();

}  // namespace duskmoor
