#pragma once

namespace duskmoor {

/// Throws an item by hand.
void throw_object_command();

/// Shoots ammunition from the launcher.
void fire_missile_command();

}  // namespace duskmoor
