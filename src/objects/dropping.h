#pragma once

#include "objects/object.h"

namespace duskmoor {

/// Break chances for `settle_object_near`. With neither does the object break; with the first the
/// player feels it arrive underfoot.
inline constexpr int never_breaks = -1;
inline constexpr int set_down_gently = 0;

/// Lets a copy of an object come to rest on or near a grid, unless it breaks (`break_chance` times
/// in a hundred) or finds no room. Artefacts do neither.
void settle_object_near(const object& item, int break_chance, position at);

}  // namespace duskmoor
