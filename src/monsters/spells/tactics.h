#pragma once

#include <optional>

#include "data/race_flags.h"

namespace duskmoor {

// Which of its spells a monster thinks worth casting.

struct monster;
struct monster_race;

/// A chance that is halved for a race that is not smart.
bool smart_learn_roll(const monster_race& race, int percent);

/// The spells that a caster considers. Near death, a smart one often thinks only of surviving.
monster_spells spells_in_mind(const monster& caster);

/// Any of the spells, all being equally likely; none when there are none.
std::optional<monster_spell> random_spell(const monster_spells& spells);

/// The spell that a monster casts at the player, given what it knows of him and how the fight stands.
std::optional<monster_spell> choose_spell_against_player(monster& caster, bool innate_allowed);

}  // namespace duskmoor
