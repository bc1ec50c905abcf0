#pragma once

#include <optional>

#include "base/checked_array.h"
#include "data/record_index.h"

namespace duskmoor {

/// A guardian who bars the way down from one level.
struct quest {
    int level = 0;  ///< 0 once the quest is finished.
    race_index race = 0;
    int killed = 0;
    int to_kill = 0;
};

inline constexpr int max_quests = 2;

inline checked_array<quest, max_quests> quest_table;

/// How many entries of `quest_table` are in use.
inline int quest_count = 0;

/// Gives a new character the quests: one for each race that always guards its level.
void quest_init_fixed();

/// Whether an unfinished quest lives at a depth.
bool depth_has_quest(int depth);

/// The entry whose level is the current depth. In town that is a finished quest, if there is one.
std::optional<int> quest_index_here();

/// The race of that entry, or 0.
race_index quest_race_here();

/// Warns the player who arrives on a quest level.
void quest_level_warning();

/// Tells the player what is left to kill on this quest level.
void quest_remaining_text();

}  // namespace duskmoor
