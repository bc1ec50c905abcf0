#pragma once

// What the health bar and the recall sub-windows are showing.

#include "base/list_index.h"
#include "data/record_index.h"

namespace duskmoor {

/// The monster of the health bar; 0 for none.
inline monster_index health_tracked_monster = 0;

/// The race in the monster recall sub-window and the kind in the object recall one; 0 for none.
inline race_index recall_race = 0;
inline kind_index recall_kind = 0;

/// Shows a monster, or with 0 nothing, in the health bar.
void set_health_monster(monster_index tracked);

/// Shows a race in the monster recall sub-window.
void set_recall_race(race_index race);

/// Shows an object kind in the object recall sub-window.
void set_recall_kind(kind_index kind);

}  // namespace duskmoor
