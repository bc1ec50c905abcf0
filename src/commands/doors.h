#pragma once

#include "base/position.h"
#include "commands/repetition.h"

namespace duskmoor {

/// Opens the shut door on a grid, picking its lock if need be. Leaves `action_cost` alone.
progress try_open_door(position grid);

/// Closes the door on a grid, unless it is broken.
void close_door(position grid);

/// Throws the player against the door in a direction, and through it if it gives way.
progress try_bash_door(direction way);

/// Makes the shut door on a grid stuck, or more so.
void wedge_door(position grid);

}  // namespace duskmoor
