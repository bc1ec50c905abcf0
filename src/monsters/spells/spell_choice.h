#pragma once

namespace duskmoor {

// Whether a monster casts in its turn, at whom, and what. After a cast the caster may be gone.

struct monster;

/// Gives a monster its chance to cast at the player; true when a spell, cast or failed, took its turn.
bool monster_casts_at_player(monster& caster);

/// Gives a monster its chance to cast at an enemy among the monsters; true when that took its turn.
bool monster_casts_at_monster(monster& caster);

/// Tells the hostile casters of a pass that monsters may have joined the player's side.
void note_companions_changed();

}  // namespace duskmoor
