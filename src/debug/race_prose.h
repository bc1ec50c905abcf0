#pragma once

#include <string>

namespace duskmoor {

struct monster_race;

/// All that there is to know of a race, in the words of the spoilers.
std::string describe_race_in_full(const monster_race& race);

}  // namespace duskmoor
