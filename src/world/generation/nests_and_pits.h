#pragma once

// Large dark rooms packed with monsters of one theme. One for which no race suits stays empty.

#include "base/position.h"

namespace duskmoor {

/// Builds a nest: many races, mixed at random.
void nest_room(position centre);

/// Builds a pit: eight races in bands, the deepest in the middle.
void pit_room(position centre);

}  // namespace duskmoor
