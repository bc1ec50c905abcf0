#pragma once

// The pools of hit points and mana. They shrink with a lowered maximum, but do not grow with a raised one.

#include "player/player.h"

namespace duskmoor {

/// The hit points of each level before constitution counts: entry 0 is level 1.
inline checked_array<int, player_level_limit> level_hit_points;

/// Works out `max_hp`. Ask with `UPDATE_HIT_POINTS`.
void recompute_hit_points();

/// Works out `max_mana` and what hampers casting. Ask with `UPDATE_MANA`.
void recompute_mana();

/// Fills `level_hit_points` from `player.hit_die`, and does nothing else; for character creation.
void shuffle_level_hit_points();

/// Rolls `level_hit_points` again during play and shows the result.
void roll_level_hit_points();

/// Fills the hit points and the mana to their maximums, with no fraction left over.
void fill_hit_points_and_mana();

/// Uncurses, restores, heals, cures and feeds the character, as every level gained does.
void restore_player_fully();

}  // namespace duskmoor
