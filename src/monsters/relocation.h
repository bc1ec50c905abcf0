#pragma once

#include "base/position.h"

namespace duskmoor {

struct monster;

/// Moves a monster onto a grid that holds no other, and shows the change.
void move_monster_to(monster& mover, position destination);

/// Has two monsters change places, and shows the change.
void swap_monsters(monster& mover, monster& other);

}  // namespace duskmoor
