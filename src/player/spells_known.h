#pragma once

// What the character knows of magic. A "spell slot" numbers the spells of both realms together:
// 0 to 31 are those of the first realm, 32 to 63 those of the second.

#include <optional>

#include "player/player.h"
#include "player/tables/spells.h"

namespace duskmoor {

inline constexpr int spell_slot_count = 2 * spells_per_realm;

/// A set of spell slots: one word for each realm.
using spell_set = flag_set<int, 2>;

inline spell_set spells_learned;
inline spell_set spells_forgotten;

/// The spells that have been cast with success.
inline spell_set spells_worked;

/// An empty place of `spell_order`.
inline constexpr int no_spell = 99;

/// The slots of the spells in the order in which they were learned.
inline checked_array<int, spell_slot_count> spell_order;

/// The slot of spell `index` of a realm; none unless the realm is one of the character's.
std::optional<int> spell_slot_of(realm_id realm, int index);

// Each is false for a realm that is not the character's.
bool spell_is_learned(realm_id realm, int index);
bool spell_is_forgotten(realm_id realm, int index);
bool spell_has_worked(realm_id realm, int index);

/// Leaves the character with no spell learned, tried or forgotten.
void wipe_spells_known();

/// Forgets and remembers spells as level and casting stat allow, and counts those that can still be
/// learned. Ask with `UPDATE_SPELLS`.
void recompute_spells_known();

}  // namespace duskmoor
