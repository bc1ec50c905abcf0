#pragma once

#include "base/position.h"
#include "commands/repetition.h"

namespace duskmoor {

/// Springs the known trap on which the player stands, if there is one.
void trigger_trap_under_player();

/// One attempt at the trap in a direction. Unless it fails harmlessly, the player steps onto the grid.
progress disarm_floor_trap(direction way);

/// Whether the player resists poison, lastingly or for a while.
bool player_resists_poison();

}  // namespace duskmoor
