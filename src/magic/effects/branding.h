#pragma once

namespace duskmoor {

/// What a weapon can be branded with; `elemental` is frost or, less often, fire.
enum class weapon_brand { elemental, chaos, poison, vampiric, elemental_violence };

/// Brands and enchants the wielded weapon, if it is a plain one and not cursed.
void give_weapon_brand(weapon_brand brand);

/// May brand and enchant one stack of plain crossbow bolts in the pack.
void brand_bolts_with_fire();

}  // namespace duskmoor
