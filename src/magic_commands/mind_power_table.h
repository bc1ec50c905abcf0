#pragma once

#include <span>
#include <string>
#include <string_view>

#include "magic_commands/casting_rules.h"
#include "magic_commands/magic_effect.h"

namespace duskmoor {

/// One of the Mindcrafter's powers.
struct mind_power {
    std::string_view name;
    casting_demands demands;
    magic_effect effect;
    std::string (*info)() = nullptr;
};

/// The powers, in the order of the levels at which they come.
std::span<const mind_power> mind_power_table();

/// What a power does at the player's level, in figures and behind a blank; empty for some.
std::string mind_power_info_suffix(const mind_power& power);

}  // namespace duskmoor
