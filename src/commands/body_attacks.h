#pragma once

namespace duskmoor {

struct monster;

/// Strikes a monster with each natural weapon that corruption has given the player, as long as both live.
/// Tells whether that frightened it.
bool make_body_attacks(monster& creature);

}  // namespace duskmoor
