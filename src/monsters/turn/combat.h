#pragma once

#include <algorithm>

#include "monsters/monster.h"

namespace duskmoor {

// What a monster's blows and its spells have in common.

/// The level by which a race's blows and spells are reckoned; even townsfolk count as 1.
inline int combat_level(const monster_race& race) { return std::max(race.level, 1); }

/// Shows a sentence about a monster, given as "%^s wakes up.", whether it is seen or not.
void announce(const monster& creature, std::string_view format);

/// `announce` for a monster that the player perceives; nothing for any other.
void announce_if_visible(const monster& creature, std::string_view format);

/// A dragon becomes the ally of a character born under its sign; true when it did.
bool dragon_honours_birthright(monster& creature);

/// A serpent is tamed by a character born under its sign.
void serpent_honours_birthright(monster& creature);

/// After an attack: if the player has died, the race is remembered as his killer.
void credit_player_death(monster_race& race);

}  // namespace duskmoor
