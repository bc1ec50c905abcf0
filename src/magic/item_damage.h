#pragma once

#include "data/object_type.h"

namespace duskmoor {

struct object;

/// Whether an element can destroy objects of a type.
bool tval_hurt_by_acid(object_type type);
bool tval_hurt_by_cold(object_type type);
bool tval_hurt_by_fire(object_type type);
bool tval_hurt_by_lightning(object_type type);

/// Whether an element can destroy this object, which may be proof against it.
bool item_hurt_by_acid(const object& item);
bool item_hurt_by_cold(const object& item);
bool item_hurt_by_fire(const object& item);
bool item_hurt_by_lightning(const object& item);

/// Destroys each vulnerable item in the pack `percent` times in a hundred; returns how many went.
int ruin_pack_items(bool (*is_vulnerable)(const object&), int percent);

/// Acid eats at one random piece of armour; true when there was one to take the brunt.
bool corrode_random_armour();

/// Takes a point or two off each positive plus, the second `extra_percent` times in a hundred.
/// False when the item has no plus to lose.
bool wear_down_pluses(object& item, int extra_percent);

/// Weakens one random piece of equipment; true when it did so or the piece resisted.
bool disenchant_random_equipment();

}  // namespace duskmoor
