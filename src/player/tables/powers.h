#pragma once

#include <span>
#include <string_view>

#include "player/player.h"

namespace duskmoor {

/// What the menu of powers and self-knowledge tell of an innate power.
struct power_entry {
    int key = 0;  ///< The race, birth sign or corruption that gives it.
    std::string_view name;
    int minimum_level = 0;
    int base_cost = 0;
    int cost_level_divisor = 0;  ///< Above 0, the cost grows by the level divided by this.
    stat_id stat{};
    std::string_view info;
    int power_id = 0;
};

std::span<const power_entry> racial_power_table();
std::span<const power_entry> birth_sign_power_table();
std::span<const power_entry> corruption_power_table();

}  // namespace duskmoor
