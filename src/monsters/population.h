#pragma once

// Filling a level with monsters of its own depth.

#include "base/position.h"
#include "data/record_index.h"
#include "monsters/creation.h"

namespace duskmoor {

/// Places a monster drawn for `monster_level`, with its company.
bool create_random_monster_at(position grid, monster_arrival how);

/// Places a monster, a horde or one of the level's theme more than `distance` from the player.
bool create_random_monster_away(int distance, bool asleep);

/// Places a monster drawn for `monster_level` and summons many of the same symbol around it.
bool create_monster_horde(position grid);

/// Places one of a quest's monsters far from the player; false when the level has no place for it.
[[nodiscard]] bool resurrect_quest_guardian(race_index race);

}  // namespace duskmoor
