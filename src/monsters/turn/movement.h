#pragma once

namespace duskmoor {

struct monster;

/// The last resort of a monster's turn: a step, or whatever the grid ahead calls for instead, be it
/// a door, a wall, a rune or a fight. The monster may be gone afterwards.
void move_monster(monster& mover);

}  // namespace duskmoor
