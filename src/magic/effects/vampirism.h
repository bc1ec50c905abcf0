#pragma once

#include "base/position.h"

namespace duskmoor {

/// Rolls how much life the player draws from a victim with one bite.
int vampiric_bite_strength();

/// Nourishes the player with the life that he has drained, but never gorges him.
void feed_on_life(int drained);

/// Three draining bolts; each that strikes heals the player by as much.
void drain_life_thrice(direction way, int amount);

}  // namespace duskmoor
