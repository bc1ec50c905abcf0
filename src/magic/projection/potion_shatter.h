#pragma once

#include "base/position.h"
#include "magic/projection/projection.h"

namespace duskmoor {

enum class potion;

/// Lets the contents of a broken potion loose; true when it is of a harmful kind.
bool shatter_potion_at(projection_source source, position at, potion contents);

}  // namespace duskmoor
