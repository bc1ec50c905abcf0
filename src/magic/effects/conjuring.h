#pragma once

// The player's summonings, which do not always obey him.

#include <string_view>

#include "monsters/summon_type.h"

namespace duskmoor {

/// Summons allies of the player's own level; true when one came.
bool summon_servant(summon_type kind);
bool summon_servant_band(summon_type kind);

/// Summons a servant when a die of `range` sides beats `threshold`, and otherwise a hostile group, of
/// which `angry_message` tells. True when something came.
bool summon_ally_or_angry(summon_type kind, int threshold, int range, std::string_view angry_message);

/// Each calls up something above the player's level, which turns on him one time in three.
void conjure_elemental();
void conjure_demon();
void conjure_undead();

}  // namespace duskmoor
