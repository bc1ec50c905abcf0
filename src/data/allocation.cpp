/*
 * Builds the two tables from which objects and monsters are drawn, with one entry for each level
 * and nonzero rarity, sorted by level. `build_allocation_tables` must run before
 * `require_town_entries`, which quits on an empty table.
 */
#include "data/allocation.h"

#include <algorithm>

#include "base/exits.h"
#include "data/monster_race.h"
#include "data/object_kind.h"

namespace duskmoor {
namespace {

void add_entry(alloc_table& table, int index, int level, int rarity) {
    if (rarity == 0) return;
    // Rarity 3 gives 33 and rarity 100 gives 1; above 100 the division gives 0. The test above
    // also keeps a rarity of 0 from dividing.
    const int probability = 100 / rarity;
    table.push_back({index, level, probability, probability, probability});
}

alloc_table object_entries() {
    alloc_table table;
    for (kind_index index = 1; index < object_kind_count; ++index) {
        const object_kind& kind = object_kind_table[index];
        for (int pair = 0; pair < alloc_pairs_per_kind; ++pair) {
            add_entry(table, index, kind.alloc_depth[pair], kind.alloc_rarity[pair]);
        }
    }
    return table;
}

alloc_table monster_entries() {
    alloc_table table;
    for (race_index index = 1; index < ghost_race_slot; ++index) {
        add_entry(table, index, monster_race_table[index].level, monster_race_table[index].rarity);
    }
    return table;
}

alloc_table sorted_by_level(alloc_table table) {
    // Entries arrive in index order, and a stable sort keeps that order within a level.
    std::ranges::stable_sort(table, {}, &alloc_entry::level);
    return table;
}

// Looks at the first entry alone, so the table must already be sorted.
bool has_town_entry(const alloc_table& table) { return !table.empty() && table.front().level == 0; }

}  // namespace

void build_allocation_tables() {
    object_alloc_table = sorted_by_level(object_entries());
    monster_alloc_table = sorted_by_level(monster_entries());
}

void require_town_entries() {
    if (!has_town_entry(object_alloc_table)) quit_program("No town objects!");
    if (!has_town_entry(monster_alloc_table)) quit_program("No town monsters!");
}

}  // namespace duskmoor
