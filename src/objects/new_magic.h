#pragma once

// The magic with which an object comes into the world.

#include "data/artefact.h"
#include "objects/creation.h"
#include "objects/object.h"

namespace duskmoor {

/// The special artefacts, which are made from nothing, and the others, which a great object can become.
inline constexpr int special_artefact_count = 15;
inline constexpr auto special_artefact_ids = enum_values<artefact_id, special_artefact_count>(artefact_id{1});
inline constexpr auto ordinary_artefact_ids =
    enum_values<artefact_id, artefact_count - 1 - special_artefact_count>(
        artefact_id{special_artefact_count + 1});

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

/// The bonuses and curses of a new ring or amulet.
void enchant_new_jewellery(object& item, int level, magic_power power);

/// Whether an artefact may turn up at the current depth: always from its own level on, seldom above it.
bool artefact_passes_depth_test(artefact_id id);

/// The random powers that some fixed artefacts have beyond their record.
void give_artefact_extra_powers(object& item);

/// Adds one random resistance, and more while luck holds.
void add_random_powers_loop(object& item);

/// The charges of a new wand or staff, or the trap of a new chest.
void roll_initial_charges(object& item);

}  // namespace duskmoor
