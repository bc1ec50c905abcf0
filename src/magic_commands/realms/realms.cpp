/*
 * Finds a spell's effect in two steps, from the realm to its table and from the index to a row.
 */
#include "magic_commands/realms/realms.h"

namespace duskmoor {
namespace {

// Entries follow the order of realm_id. The first belongs to realm_id::none and is null, so no
// lookup may use it.
constexpr enum_array<realm_id, const realm_effects& (*)(), realm_count + 1> effects_of_realm{
    {nullptr, miracles_effects, sorcery_effects, nature_effects, chaos_effects, death_effects, tarot_effects,
     charms_effects, somatic_effects, demonic_effects}};

}  // namespace

const magic_effect& effect_of_spell(realm_id realm, int index) {
    assert(realm != realm_id::none);
    // at() throws for an index outside the table. The asserts, which NDEBUG removes, catch rows
    // whose order has drifted from the table of spells.
    const spell_effect& row = effects_of_realm[realm]().at(index);
    assert(row.name == spell_info(realm, index).name);
    return row.effect;
}

}  // namespace duskmoor
