#pragma once

#include <string_view>

namespace duskmoor {

struct monster;

/// Chooses and announces the move with which an unarmed Mystic has hit, stuns or lames the victim if the
/// move does that, and returns its damage without the player's bonus.
int martial_arts_damage(monster& victim, std::string_view name);

}  // namespace duskmoor
