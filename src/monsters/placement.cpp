/*
 * Decides where monsters may stand and searches an area for a suitable grid. The passable and free
 * tests share one terrain rule; the free ones also demand an empty grid, and water is judged by
 * race or by summon kind. Warding is a separate question that none of these tests asks, so a
 * caller that cares must ask it as well.
 */
#include "monsters/placement.h"

#include "base/random/chance.h"
#include "data/monster_race.h"
#include "data/terrain.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int draws_before_scan = 10000;

bool terrain_admits(position grid, bool water_allowed) {
    // The bounds come first, so a grid outside is refused before its terrain is looked up.
    return fully_inside_level(grid) && grid_is_open(grid) &&
           (water_allowed || feature_at(grid) != terrain::water);
}

}  // namespace

bool race_can_enter_water(race_index race) {
    const monster_race& record = monster_race_table[race];
    return record.has(race_flag::AQUATIC) || record.has(race_flag::FLIGHT);
}

bool summon_kind_can_enter_water(summon_type kind) {
    using enum summon_type;
    return is_one_of(kind, dragon, high_undead, high_dragon, black_reaver, high_undead_no_uniques,
                     high_dragon_no_uniques, screaming_skull, fallen_angel);
}

bool grid_passable_for_race(position grid, race_index race) {
    return terrain_admits(grid, race_can_enter_water(race));
}

bool grid_free_for_monster(position grid, bool water_allowed) {
    return terrain_admits(grid, water_allowed) && grid_is_empty(grid);
}

bool grid_free_for_race(position grid, race_index race) {
    return grid_free_for_monster(grid, race_can_enter_water(race));
}

bool grid_free_for_summon_kind(position grid, summon_type kind) {
    return grid_free_for_monster(grid, summon_kind_can_enter_water(kind));
}

bool grid_is_warded(position grid) {
    const terrain ground = feature_at(grid);
    return ground == terrain::glyph_of_warding || ground == terrain::explosive_rune || is_pattern(ground);
}

std::optional<position> find_random_grid(const rectangle& area, const std::function<bool(position)>& accept) {
    if (area.empty()) return std::nullopt;
    for (int draw = 0; draw < draws_before_scan; ++draw) {
        const int y = random_between(area.top, area.bottom);
        const int x = random_between(area.left, area.right);
        if (accept({y, x})) return position{y, x};
    }
    // Random draws can repeat grids, so their failure proves nothing. This scan settles it, but
    // returns the first match in its order rather than a random one.
    for (position grid : grids_in(area)) {
        if (accept(grid)) return grid;
    }
    return std::nullopt;
}

}  // namespace duskmoor
