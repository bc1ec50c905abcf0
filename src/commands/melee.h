#pragma once

#include "base/position.h"

namespace duskmoor {

struct monster;

/// Whether the player sees a monster as a friend, and is clear enough in the head to treat it as one.
bool player_recognises_friend(const monster& creature);

/// Whether the wielded weapon is the sword that strikes friends of its own accord.
bool wields_black_blade();

/// One blow at the monster on a grid, if there is one. It sets `action_cost` unless the player holds
/// the blow back. Afterwards any monster may be gone, and the player may stand elsewhere.
void attack_monster_at(position grid);

}  // namespace duskmoor
