#pragma once

// How a monster answers the player's attacks, and what the player makes of it.

#include <string_view>

#include "data/race_flags.h"

namespace duskmoor {

struct monster;

/// Makes a monster that the player sees the subject of the health bar and the recall window.
void focus_on_monster(const monster& creature);

/// Whether a monster's race has a trait, which the player learns if the monster is seen.
bool monster_reveals(const monster& creature, race_flag trait);

/// Turns an ally or a neutral monster hostile, and says so under the name given.
void anger_monster(monster& creature, std::string_view name);

/// Tells that a monster has taken fright, if the player sees it.
void report_monster_flight(const monster& creature);

/// Lengthens a monster's stun or confusion, up to the most that a monster can bear.
void prolong_affliction(int& counter, int turns);

/// The auras of fire and lightning hurt the player who has just struck their bearer.
void monster_aura_strikes_back(const monster& creature);

}  // namespace duskmoor
