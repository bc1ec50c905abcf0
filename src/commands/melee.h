#pragma once

#include "base/position.h"

namespace duskmoor {

/// One blow at the monster on a grid, if there is one. It sets `action_cost` unless the player holds
/// the blow back. Afterwards any monster may be gone, and the player may stand elsewhere.
void attack_monster_at(position grid);

/// One blow at each adjacent monster that the player sees or that stands in the open.
void attack_all_adjacent_monsters();

}  // namespace duskmoor
