#pragma once

#include "base/position.h"
#include "data/terrain.h"

namespace duskmoor {

/// Whether no staircase or trap door may lead down from here: a guardian waits, or this is the bottom.
bool way_down_is_barred();

/// Hides a trap on a grid, if it is bare floor within the border.
void plant_hidden_trap(position at);

/// Decides which trap a hidden one is, and shows it. Other grids are left alone.
void reveal_trap_type(position at);

/// A locked door of random strength.
terrain random_locked_door();

/// A stuck door of random strength.
terrain random_stuck_door();

/// Puts a shut door on a grid and shows it; one in four is locked or stuck.
void set_closed_door_at(position at);

}  // namespace duskmoor
