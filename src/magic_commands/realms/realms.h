#pragma once

// What each spell does. Levels and costs are in player/tables/spells.h.

#include <string_view>

#include "magic_commands/magic_effect.h"
#include "player/tables/spells.h"

namespace duskmoor {

struct spell_effect {
    std::string_view name;  ///< As in the table of spells, whose order the rows keep.
    magic_effect effect;
};

using realm_effects = std::array<spell_effect, spells_per_realm>;

const realm_effects& miracles_effects();
const realm_effects& sorcery_effects();
const realm_effects& nature_effects();
const realm_effects& chaos_effects();
const realm_effects& death_effects();
const realm_effects& tarot_effects();
const realm_effects& charms_effects();
const realm_effects& somatic_effects();
const realm_effects& demonic_effects();

/// The effect of spell `index`, 0 to 31, of a realm.
const magic_effect& effect_of_spell(realm_id realm, int index);

}  // namespace duskmoor
