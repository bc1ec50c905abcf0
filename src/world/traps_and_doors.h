#pragma once

#include "base/position.h"

namespace duskmoor {

/// Hides a trap on a grid, if it is bare floor within the border.
void plant_hidden_trap(position at);

/// Decides which trap a hidden one is, and shows it. Other grids are left alone.
void reveal_trap_type(position at);

/// Puts a shut door on a grid and shows it; one in four is locked or stuck.
void set_closed_door_at(position at);

}  // namespace duskmoor
