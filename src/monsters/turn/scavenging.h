#pragma once

#include "data/race_flags.h"

namespace duskmoor {

struct monster;

/// Lets a monster pick up or crush what lies on its grid, and returns the abilities that it showed.
race_flags scavenge_grid(monster& scavenger);

}  // namespace duskmoor
