#pragma once

#include <vector>

namespace duskmoor {

/// The levels of races and the allocation depths of kinds lie below this.
inline constexpr int alloc_level_count = 128;

/// One chance for a kind or a race to be drawn.
struct alloc_entry {
    int index = 0;  ///< The kind or the race.
    int level = 0;
    int base_prob = 0;      ///< 100 / rarity.
    int filtered_prob = 0;  ///< The base probability, or 0 while the current filter refuses it.
    int draw_prob = 0;      ///< The work value of one draw.

    bool operator==(const alloc_entry&) const = default;
};

/// Sorted by level, and within a level by index.
using alloc_table = std::vector<alloc_entry>;

inline alloc_table object_alloc_table;
inline alloc_table monster_alloc_table;

/// Builds both tables afresh from the kinds and the races.
void build_allocation_tables();

/// Ends the program unless both tables have something for the town.
void require_town_entries();

}  // namespace duskmoor
