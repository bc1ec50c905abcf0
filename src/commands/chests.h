#pragma once

// A chest's `pval` is its lock and its traps: 0 once it is empty, and negated once it is disarmed.

#include "base/position.h"
#include "commands/repetition.h"

namespace duskmoor {

struct object;

/// The topmost chest on a grid, or null.
object* first_chest_at(position grid);

/// Whether an object is a chest whose traps are armed.
bool is_trapped_chest(const object& item);

/// Picks the lock of a chest on the floor, suffers its traps and spills its contents.
progress try_open_chest(object& chest);

/// One attempt at the traps of a chest on the floor, if the player knows of any.
progress try_disarm_chest(object& chest);

}  // namespace duskmoor
