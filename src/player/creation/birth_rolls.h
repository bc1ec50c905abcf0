#pragma once

#include "player/player.h"

namespace duskmoor {

/// The latest rolled stats with the adjustments of race and class; a point buy leaves them alone.
inline stat_values birth_stat_values;

/// The steps by which the character's race and class together move a stat.
int birth_adjustment(stat_id stat);

/// Moves a stat by adjustment steps at birth; with `best`, every random step is as large as it can be.
int birth_stat_step(int value, int steps, bool best);

/// Rolls `stat_max`, `stat_cur` and `birth_stat_values`.
void roll_birth_stats();

/// Makes the character level 1, with its experience factor and hit die. Draws nothing.
void start_at_first_level();

/// `start_at_first_level`, and rolls the hit points of every level.
void roll_birth_hit_points();

/// Rolls a body to suit the race and sex.
void roll_height_and_weight();

/// Rolls age, birthday, starting day, height and weight.
void roll_body();

/// Draws `character_history` and the social class that follows from it.
void build_history();

/// Rolls the starting gold: more for a high social class, less for high stats.
void roll_birth_gold();

/// Keeps the present roll for `swap_previous_roll`.
void save_previous_roll();

/// Exchanges the present roll with the one kept.
void swap_previous_roll();

/// Forgets the roll kept, as though none had been made.
void forget_previous_roll();

}  // namespace duskmoor
