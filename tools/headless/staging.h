#pragma once

// Setting a scene in a game that waits for a command. The screen follows with the next key.

#include "base/position.h"

namespace duskmoor {

/// Takes every monster and every object off the level.
void empty_the_level();

/// Turns the whole level into rock but for one lit room, with the player in its middle.
void carve_lone_room(int height, int width);

}  // namespace duskmoor
