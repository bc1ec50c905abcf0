/*
 * Puts new monsters near a grid in three steps, each of which can fail: find a free grid, pick a
 * race, place it there. The grid is sought first, so a crowded spot ends the attempt before a race
 * is drawn. The wanted kind reaches the race filter through the shared `summon_kind`, which must
 * be set before the filter runs.
 */
#include "monsters/summoning.h"

#include <optional>

#include "data/allocation.h"
#include "monsters/creation.h"
#include "monsters/placement.h"
#include "monsters/race_choice.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int adjacent_tries = 15;
constexpr int summoning_tries = 20;

/// A grid next to `centre` or, when those seem taken, one step further out.
std::optional<position> find_summoning_grid(position centre, summon_type kind) {
    for (int attempt = 0; attempt < summoning_tries; ++attempt) {
        // Tries 0 to 14 look one step away, tries 15 to 19 two steps.
        const auto grid = random_spot_near(centre, attempt < adjacent_tries ? 1 : 2);
        if (grid && grid_free_for_summon_kind(*grid, kind) && !grid_is_warded(*grid)) return grid;
    }
    return std::nullopt;
}

race_index choose_summoned_race(int level, summon_type kind) {
    summon_kind = kind;
    const scoped_race_filter of_kind(race_filter_summon_kind);
    // The filter must still be in force during this draw. Level 30 at depth 20 gives (30 + 20) / 2
    // + 5 = 30.
    return choose_race_for_level((level + current_depth) / 2 + 5);
}

}  // namespace

bool summon_kind_near(position centre, int level, summon_type kind) {
    const auto grid = find_summoning_grid(centre, kind);
    if (!grid) return false;
    const race_index race = choose_summoned_race(level, kind);
    if (race == 0) return false;

    summon_kind = summon_type::any;
    return create_monster_with_company(*grid, race, {.group = true});
}

bool summon_allied_kind_near(position centre, int level, summon_type kind, bool with_group) {
    const auto grid = find_summoning_grid(centre, kind);
    if (!grid) return false;
    const race_index race = choose_summoned_race(level, kind);
    return race != 0 && create_monster_with_company(*grid, race, {.group = with_group, .ally = true});
}

bool summon_skull_near(position centre) {
    const auto grid = find_summoning_grid(centre, summon_type::screaming_skull);
    if (!grid) return false;

    // The skulls are never drawn, so they are looked for among the races themselves.
    summon_kind = summon_type::screaming_skull;
    // The first race that matches settles it: if placing it fails, no other is tried.
    for (race_index race = 0; race < std::ssize(monster_alloc_table); ++race) {
        if (race_filter_summon_kind(race)) return create_monster_with_company(*grid, race, {.group = true});
    }
    return false;
}

}  // namespace duskmoor
