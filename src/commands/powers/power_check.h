#pragma once

#include "player/tables/powers.h"

namespace duskmoor {

/// What one use of a power asks of the character.
struct power_demand {
    int minimum_level = 0;
    int cost = 0;
    stat_id stat{};
    int difficulty = 0;
};

/// The demand of a power at the character's level.
power_demand demand_of(const power_entry& power);

/// Tells whether a power works. Unless it is refused outright, the attempt takes a turn and is paid for
/// in mana or, when that is short, in hit points.
bool check_power_use(const power_demand& demand);

}  // namespace duskmoor
