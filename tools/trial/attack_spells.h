#pragma once

#include <algorithm>

#include "player/player.h"

namespace duskmoor {

/// The bolts and balls that a caster aims, weakest first in each realm.
struct attack_spell {
    realm_id realm;
    int index;
};
inline constexpr attack_spell attack_spells[] = {
    {realm_id::chaos, 0},   {realm_id::chaos, 5},     {realm_id::chaos, 9}, {realm_id::chaos, 11},
    {realm_id::death, 1},   {realm_id::death, 3},     {realm_id::death, 9}, {realm_id::nature, 9},
    {realm_id::nature, 11}, {realm_id::miracles, 12}, {realm_id::tarot, 1}, {realm_id::charms, 0},
    {realm_id::demonic, 2}, {realm_id::demonic, 5},
};

/// Whether a spell is one of those above, which a caster learns first.
inline bool is_attack_spell(realm_id realm, int index) {
    return std::ranges::any_of(attack_spells, [&](const attack_spell& spell) {
        return spell.realm == realm && spell.index == index;
    });
}

}  // namespace duskmoor
