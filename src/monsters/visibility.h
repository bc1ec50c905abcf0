#pragma once

namespace duskmoor {

struct monster;

/// Works out whether the player perceives a monster, and keeps the display and the lore in step.
void refresh_monster_visibility(monster& creature, bool recompute_distance);

/// `refresh_monster_visibility` for every live monster.
void refresh_all_monster_visibility(bool recompute_distance);

}  // namespace duskmoor
