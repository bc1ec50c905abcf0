#pragma once

namespace duskmoor {

struct monster;

/// The monsters on the player's side, and the sum of their levels, as counted by the latest pass.
inline int pet_count = 0;
inline int pet_level_sum = 0;

/// One game turn of the monsters: each gains energy, and acts when it has enough.
void run_monster_turns();

/// One turn of one monster, which has paid for it. The monster may be gone afterwards.
void take_monster_turn(monster& actor);

}  // namespace duskmoor
