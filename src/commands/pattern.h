#pragma once

#include "base/position.h"

namespace duskmoor {

/// Whether the rules of the Pattern allow a step; tells why not, and asks before the first step onto it.
bool pattern_step_allowed(position from, position to);

}  // namespace duskmoor
