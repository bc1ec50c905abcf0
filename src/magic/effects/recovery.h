#pragma once

namespace duskmoor {

// Each tells whether the player felt anything.

/// Heals the player up to his maximum, or drains him; the caller sees that he survives it.
bool change_hit_points_with_message(int amount);

/// Restores or drains mana, within 0 and the maximum.
bool change_mana_with_message(int amount);

/// Fills the pool of mana.
bool restore_mana();

/// Fills one pool from the other.
bool convert_hit_points_to_mana();
bool convert_mana_to_hit_points();

/// Gives drained experience back.
bool restore_experience();

}  // namespace duskmoor
