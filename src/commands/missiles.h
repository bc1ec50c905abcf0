#pragma once

namespace duskmoor {

/// Multiplies the damage of a throw and lengthens it; above 1 only during a strong throw.
inline int throw_multiplier = 1;

/// Throws an item by hand.
void throw_object_command();

/// Shoots ammunition from the launcher.
void fire_missile_command();

}  // namespace duskmoor
