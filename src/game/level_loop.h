#pragma once

#include "player/pending_work.h"

namespace duskmoor {

/// What the sub-windows must show afresh when a game or a level begins.
inline constexpr work_set standing_subwindows{WINDOW_PACK,           WINDOW_GEAR,
                                              WINDOW_SPELLS,         WINDOW_CHARACTER,
                                              WINDOW_MONSTER_RECALL, WINDOW_VISIBLE_MONSTERS};

/// Plays the current level, turn by turn, until the game stops or the player dies or leaves.
void run_level();

}  // namespace duskmoor
