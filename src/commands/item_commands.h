#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Show the pack and the equipment; a key typed there becomes the next command.
void show_inventory_command();
void show_equipment_command();

/// Puts on an item, in place of whatever is in its slot.
void wear_wield_command();

/// Moves a worn item into the pack.
void take_off_command();

/// Asks how much of a stack is meant, offering all of it; 0 when the player thinks better of it.
int ask_how_many(const object& stack);

/// Drops some or all of a stack.
void drop_item_command();

/// Destroys some or all of a stack.
void destroy_item_command();

/// Destroys all that is known to be worthless.
void destroy_worthless_items_command();

/// Shows what is known of an item.
void examine_item_command();

/// Add and remove an item's inscription.
void inscribe_command();
void uninscribe_command();

/// Fuels the light from an item; asks for one when none is given.
void refill_light_command(std::optional<item_ref> item = std::nullopt);

/// Asks for an item and uses it in the way that suits its type.
void use_any_item_command();

/// Empties the pack, the equipment and the pouch.
void destroy_all_carried_items();

}  // namespace duskmoor
