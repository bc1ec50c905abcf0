#pragma once

#include "base/position.h"

namespace duskmoor {

/// Brings the first pile in a direction, or the pile at the target, to the player's feet, unless its top
/// object weighs more than `weight_limit` tenths of a pound. With `needs_sight` a target must be in view.
void pull_object_to_player(direction way, int weight_limit, bool needs_sight);

}  // namespace duskmoor
