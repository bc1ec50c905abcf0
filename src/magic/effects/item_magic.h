#pragma once

#include "base/flag_set.h"

namespace duskmoor {

struct object;

/// What the item prompts of these effects offer.
bool item_test_weapon(const object& item);
bool item_test_armour(const object& item);
bool item_test_device(const object& item);

enum class item_plus { to_hit, to_damage, to_armour };
using item_pluses = flag_set<item_plus>;

/// How often an enchantment tries each plus.
struct enchant_attempts {
    int to_hit = 0;
    int to_damage = 0;
    int to_armour = 0;
};

/// Tries `attempts` times to raise each of `pluses`; true when one rose.
bool enchant_item_pluses(object& item, int attempts, item_pluses pluses);

/// Tells the player that an enchantment has come to nothing.
void report_failed_enchantment();

/// Asks for a weapon and blesses it.
void bless_chosen_weapon();

/// Asks for a piece of armour, mends it unless it is cursed, and makes it proof against acid.
void rustproof_armour();

/// Each asks for an item and works on it; false when the player cancelled.
bool enchant_chosen_item(enchant_attempts attempts);
bool recharge_chosen_device(int power);
bool identify_chosen_item();
bool fully_know_chosen_item();

/// Asks for an item and turns it into coins; true when it did.
bool turn_item_to_gold();

/// Identifies the pack and the equipment.
void identify_all_carried();

/// Lift ordinary curses, or heavy ones too, from the equipment; true when an item was freed.
bool uncurse_equipment_lightly();
bool uncurse_equipment_fully();

/// Amnesia: the player forgets the map and what he knew of his items. Always noticed.
bool forget_item_feelings();

}  // namespace duskmoor
