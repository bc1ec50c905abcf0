#pragma once

// Placing things anywhere on a finished map.

#include "data/terrain.h"

namespace duskmoor {

/// Places staircases, in nooks with `walls` walls around them if it can. Where the way down is barred,
/// they all lead up.
void scatter_staircases(terrain stairs, int count, int walls);

/// Puts the player on a random free grid outside any vault; false when none turns up.
[[nodiscard]] bool find_player_spot();

/// Places the wandering monsters, traps, rubble, objects and gold that the depth calls for.
void populate_level();

}  // namespace duskmoor
