#pragma once

#include "base/position.h"

namespace duskmoor {

/// Light or darken the whole room that holds a grid.
void brighten_room_at(position at);
void darken_room_at(position at);

/// A burst around the player that also lights or darkens his room; always noticed.
bool light_surroundings(int damage, int radius);
bool darken_surroundings(int damage, int radius);
bool goddess_glow_surroundings(int damage, int radius);

/// `light_surroundings` with a strength and a radius that grow with the player's level.
bool light_by_level();

}  // namespace duskmoor
