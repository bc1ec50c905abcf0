#pragma once

#include "base/position.h"

namespace duskmoor {

/// A jump reverses the options that pick up objects and disarm traps, for one step.
enum class gait { walk, jump };

/// Whether the player can enter a grid's terrain, whoever stands there.
bool grid_passable_for_player(position grid);

/// Puts the player on a neighbouring grid, with no regard for its terrain or what lies there.
void move_player_to(position grid);

/// One step, or whatever the next grid calls for instead: a blow, an attempt at a trap or a door, a bump.
/// The caller sets `action_cost` beforehand.
void step_player(direction way, gait manner = gait::walk);

/// Has the next command enter the shop on whose entrance the player stands, if any.
void enter_shop_underfoot();

}  // namespace duskmoor
