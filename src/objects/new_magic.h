#pragma once

// The magic with which an object comes into the world.

#include "objects/creation.h"
#include "objects/object.h"

namespace duskmoor {

/// How a new object turned out.
enum class magic_power { very_bad = -2, bad = -1, plain = 0, good = 1, great = 2 };

/// Whether a new object may become a fixed artefact.
enum class fixed_artefacts { barred, allowed };

/// A number from 0 to `max` that tends upward with the level.
int level_scaled_bonus(int max, int level);

/// Gives a plain object its bonuses, ego, charges and the rest. One whose `name1` is set becomes
/// that artefact.
void enchant_new_object(object& item, int level, fixed_artefacts artefacts,
                        object_quality quality = object_quality::any);

/// The bonuses and ego of a new weapon, launcher, digger or missile.
void enchant_new_weapon(object& item, int level, magic_power power);

/// The bonuses and ego of a new piece of armour.
void enchant_new_armour(object& item, int level, magic_power power);

/// The random powers that some fixed artefacts have beyond their record.
void give_artefact_extra_powers(object& item);

/// Adds one random resistance, and more while luck holds.
void add_random_powers_loop(object& item);

/// The charges of a new wand or staff, or the trap of a new chest.
void roll_initial_charges(object& item);

}  // namespace duskmoor
