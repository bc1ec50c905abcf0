#pragma once

#include <string>
#include <string_view>

#include "player/player.h"

namespace duskmoor {

/// An innate power, as the menu of powers and self-knowledge tell of it.
struct power_entry {
    std::string_view name;
    int minimum_level = 0;
    int base_cost = 0;
    int cost_level_divisor = 0;  ///< Above 0, the cost grows by the level divided by this.
    stat_id stat{};
    int difficulty = 0;
    std::string_view info{};
};

/// The power that a race, a birth sign or a corruption gives; null when it gives none.
const power_entry* racial_power_table(race_id race);
const power_entry* birth_sign_power_table(sign_id sign);
const power_entry* corruption_power_table(corruption which);

/// "cost 5 + lvl/5, INT based".
std::string power_summary(const power_entry& power);

}  // namespace duskmoor
