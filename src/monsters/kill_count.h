#pragma once

#include <string>

namespace duskmoor {

struct monster_race;

/// How many of a race the character has defeated; a unique counts once it is gone for good.
int defeated_of_race(const monster_race& race);

/// The same over all races but the ghost's.
int count_defeated_enemies();

/// "You have defeated 12 enemies."
std::string defeated_enemies_sentence();

}  // namespace duskmoor
