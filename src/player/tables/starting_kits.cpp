/*
 * Keeps three starting items per class in a constant table that starting_kit_table looks up by
 * class. An entry either names its object outright or names one of the character's two realms and
 * a volume, so the type of such a book stays open until the realm is known. Nothing here creates
 * an object or reads the player.
 */
#include "player/tables/starting_kits.h"

namespace duskmoor {
namespace {

constexpr kit_entry wear(kind_key kind) { return {kit_source::fixed_type, kind, true}; }

constexpr kit_entry carry(kind_key kind) { return {kit_source::fixed_type, kind, false}; }

// The type is object_type::none because the realm decides it; only the volume, counted from 0,
// carries meaning. `second_volume` thus becomes {first_realm_book, {none, 1}, false}, a pack item.
constexpr kit_entry book_of(kit_source realm, int volume) {
    return {realm, {object_type::none, volume}, false};
}

constexpr kit_entry primer = book_of(kit_source::first_realm_book, 0);
constexpr kit_entry second_volume = book_of(kit_source::first_realm_book, 1);
constexpr kit_entry second_realm_primer = book_of(kit_source::second_realm_book, 0);

// clang-format off
constexpr enum_array<class_id, class_kit, class_count> kits{{{
    /* Warrior      */ {wear(ring::courage), wear(sword::arming_sword), wear(hard_armour::mail_shirt)},
    /* Mage         */ {primer, wear(sword::dagger), second_realm_primer},
    /* Priest       */ {primer, wear(hafted::flanged_mace), second_realm_primer},
    /* Rogue        */ {primer, wear(sword::dagger), wear(soft_armour::quilted_jack)},
    /* Ranger       */ {carry({object_type::nature_book, 0}), wear(sword::arming_sword), second_realm_primer},
    /* Paladin      */ {primer, wear(sword::arming_sword), carry(scroll::protection_from_evil)},
    /* Warrior-Mage */ {primer, wear(sword::hanger), second_realm_primer},
    /* Hell Knight  */ {primer, wear(sword::arming_sword), wear(hard_armour::ring_byrnie)},
    /* Mystic       */ {primer, carry(potion::healing), wear(soft_armour::quilted_jack)},
    /* Mindcrafter  */ {wear(sword::gladius), carry(potion::restore_mana), wear(soft_armour::quilted_jack)},
    /* High-Mage    */ {primer, second_volume, wear(sword::dagger)},
    /* Druid        */ {primer, wear(hafted::quarterstaff), wear(amulet::prudence)},
    /* Warlock      */ {primer, wear(ring::lasting_wit), second_realm_primer},
}}};
// clang-format on

}  // namespace

// Rows are found by position, so their order must follow class_id; the class names beside them are
// not checked.
const class_kit& starting_kit_table(class_id which) { return kits[which]; }

}  // namespace duskmoor
