#pragma once

// What the character is capable of without any equipment.

#include "player/player.h"

namespace duskmoor {

/// The abilities that race, birth sign and class give at the character's level.
object_flags innate_abilities();

/// `abilities` with what the corruptions held give and take.
object_flags abilities_after_corruptions(object_flags abilities);

/// The steps by which the corruptions held move a stat.
int corruption_stat_steps(stat_id stat);

/// Adds the standing effects of the corruptions held to the values that the bonus calculation is building.
void apply_corruption_bonuses();

}  // namespace duskmoor
