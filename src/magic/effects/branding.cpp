/*
 * Turns plain weapons and bolts into ego items by setting `name2`, then raises their pluses to hit
 * and to damage. Both ways in share the same test of what can be branded and the same enchantment,
 * and show a failure message if nothing is branded.
 */
#include "magic/effects/branding.h"

#include "base/failure_message.h"
#include "magic/effects/item_magic.h"
#include "objects/inventory.h"
#include "objects/naming.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

struct brand_row {
    ego_id ego;
    std::string_view appearance;
};

// Stands apart from the table because no `weapon_brand` selects it directly.
constexpr brand_row fire_brand{ego_id::fire_brand, "is covered in a fiery shield!"};

// Indexed by `weapon_brand`, so the rows must keep the order of the enumerators.
constexpr enum_array<weapon_brand, brand_row, 5> brands{{{
    {ego_id::cold_brand, "glows deep, icy blue!"},
    {ego_id::chaotic, "is engulfed in raw chaos!"},
    {ego_id::poison_brand, "is coated with poison."},
    {ego_id::vampiric, "thirsts for blood!"},
    {ego_id::elemental_violence, "can barely contain the elemental violence within."},
}}};

bool can_be_branded(const object& item) {
    return !item.empty() && !item.is_artefact() && !item.is_ego() && !item.is_cursed();
}

void enchant_freshly_branded(object& item) {
    enchant_item_pluses(item, random_between(4, 6), {item_plus::to_hit, item_plus::to_damage});
}

}  // namespace

void give_weapon_brand(weapon_brand brand) {
    object& weapon = inventory[slot::weapon];
    if (!can_be_branded(weapon)) return message_show_failure("The Branding failed.");

    // Only `elemental` rolls: 25 percent fire, otherwise the cold row.
    const brand_row& row =
        brand == weapon_brand::elemental && percent_chance(25) ? fire_brand : brands[brand];
    // Shown before `name2` changes, so the weapon is named as it was.
    message_show_formatted("Your %s %s", short_object_name(weapon), row.appearance);
    weapon.name2 = row.ego;
    enchant_freshly_branded(weapon);
    request(UPDATE_BONUSES, WINDOW_GEAR, WINDOW_CHARACTER);
}

void brand_bolts_with_fire() {
    for (object& bolts : pack_items()) {
        if (!bolts.is(object_type::bolt) || !can_be_branded(bolts) || bolts.is_broken()) continue;
        // Each suitable stack has 1 chance in 4, and the first to succeed ends the search. With
        // two such stacks, one is branded about 44 percent of the time.
        if (percent_chance(75)) continue;
        message_show("Your bolts are covered in a fiery aura!");
        bolts.name2 = ego_id::ammo_fire_brand;
        enchant_freshly_branded(bolts);
        return;
    }
    message_show_failure("The fiery enchantment failed.");
}

}  // namespace duskmoor
