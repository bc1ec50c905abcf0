#pragma once

namespace duskmoor {

// A monster's attacks hand to hand. Sheaths and auras may kill it, and a thief may teleport away.

struct monster;

/// Strikes one blow, drawn from the race's, for a share of a turn's energy. False, and no blow, for
/// a race that never strikes and a monster that is not hostile.
bool monster_blow_on_player(monster& attacker);

/// Strikes all of the race's blows in order; false only for a race that never strikes.
bool monster_blows_on_monster(monster& attacker, monster& target);

}  // namespace duskmoor
