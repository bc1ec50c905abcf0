#pragma once

// The corruptions that strike of their own accord.

#include "player/player.h"

namespace duskmoor {

/// Gives each such corruption that the character has one chance to strike, while the character lives.
void roll_corruption_fits();

/// Lets one of them strike now, unless something wards it off.
void suffer_corruption_fit(corruption which);

}  // namespace duskmoor
