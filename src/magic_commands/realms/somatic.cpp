/*
 * Supplies the effects of a realm that works on the caster's own body and mind. Nearly every row
 * is a shared effect with its numbers bound in the table, so balancing a spell here mostly means
 * changing a template argument. somatic_effects lends the table to the lookup by realm.
 */
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/self_knowledge.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "player/corruptions.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// Returns the result of the jump unchanged, so whoever casts the spell learns how the choice of a
// grid ended.
effect_result move_body() {
    return jump_to_chosen_grid({.opening = "You focus your Chi. Choose a destination.",
                                .mishap = "You fail to concentrate correctly!"});
}

// Burn Resistance covers fire, electricity and acid but not cold. Corrupt Body wraps its call
// because add_random_corruption can also take an argument, as Tarot Ascension uses it, and a
// function passed by name would lose the default; the wrapper drops the result too. Resist True
// passes 25 to the function that nature's Resistance True calls with 20.
constexpr realm_effects spells{{
    {"Cure Light Wounds", cure_light_wounds<dice{2, 10}, 10>},
    {"Shift", teleport<10>},
    {"Embrace Fear", cure<timed::terrified>},
    {"Bat's Sense", map_surroundings},
    {"Eagle's Vision", sense_traps_doors_stairs},
    {"Mind Vision", gain_telepathy},
    {"Cure Medium Wounds", cure_medium_wounds<dice{4, 10}, 20>},
    {"Satisfy Hunger", satisfy_hunger},

    {"Burn Resistance", resist<timed::resist_fire, timed::resist_elec, timed::resist_acid>},
    {"Detoxify", cure<timed::poisoned>},
    {"Cure Critical Wounds", cure_critical_wounds},
    {"See Invisible", grant<timed::seeing_invisible, 24, 24>},
    {"Teleport", per_level<teleport_player_by_distance, 3>},
    {"Haste", haste_self},
    {"Healing", with_power<heal_and_close_wounds, 300>},
    {"Resist True", with_power<resist_all_elements, 25>},

    {"Horrific Visage", horrify},
    {"See Magic", detect_enchantment},
    {"Stone Skin", harden_skin},
    {"Move Body", move_body},
    {"Corrupt Body", [] { add_random_corruption(); }},
    {"Know Self", show_attributes_screen},
    {"Teleport Level", teleport_to_adjacent_level},
    {"Word of Recall", word_of_recall},

    {"Heroism", become_heroic},
    {"Wraithform", assume_wraith_form},
    {"Attune to Magic", fully_know_chosen_item},
    {"Restore Body", restore_all_stats},
    {"Healing True", with_power<heal_and_close_wounds, 2000>},
    {"Hypnotic Eyes", at_own_level<aim_charm_bolt>},
    {"Restore Soul", restore_experience},
    {"Invulnerability", grant<timed::invulnerable, 7, 7>},
}};

}  // namespace

const realm_effects& somatic_effects() { return spells; }

}  // namespace duskmoor
