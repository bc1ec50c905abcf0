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

constexpr brand_row fire_brand{ego_id::fire_brand, "is covered in a fiery shield!"};

constexpr enum_array<weapon_brand, brand_row, 5> brands{{{
    {ego_id::cold_brand, "glows deep, icy blue!"},
    {ego_id::chaotic, "is engulfed in raw chaos!"},
    {ego_id::poison_brand, "is coated with poison."},
    {ego_id::vampiric, "thirsts for blood!"},
    {ego_id::elemental_violence, "can barely contain the elemental violence within."},
}}};

}  // namespace

void give_weapon_brand(weapon_brand brand) {
    object& weapon = inventory[slot::weapon];
    if (weapon.empty() || weapon.is_artefact() || weapon.is_ego() || weapon.is_cursed())
        return message_show_failure("The Branding failed.");

    const brand_row& row =
        brand == weapon_brand::elemental && percent_chance(25) ? fire_brand : brands[brand];
    message_show_formatted("Your %s %s", short_object_name(weapon), row.appearance);
    weapon.name2 = row.ego;
    enchant_item_pluses(weapon, random_between(4, 6), {item_plus::to_hit, item_plus::to_damage});
    request(UPDATE_BONUSES, WINDOW_GEAR, WINDOW_CHARACTER);
}

}  // namespace duskmoor
