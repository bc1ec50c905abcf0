#pragma once

// Where a monster may stand.

#include <functional>
#include <optional>

#include "base/position.h"
#include "data/record_index.h"
#include "monsters/summon_type.h"

namespace duskmoor {

/// Whether a race swims or flies.
bool race_can_enter_water(race_index race);

/// Whether monsters of a kind may be summoned onto water.
bool summon_kind_can_enter_water(summon_type kind);

/// Whether a grid lies inside the level's outer ring and its terrain admits the race.
bool grid_passable_for_race(position grid, race_index race);

/// Whether a grid lies inside the outer ring, is open ground or allowed water, and has nobody on it.
bool grid_free_for_monster(position grid, bool water_allowed);

/// `grid_passable_for_race`, with neither a monster nor the player on the grid.
bool grid_free_for_race(position grid, race_index race);

/// `grid_free_for_race` by the water rule of a summon kind.
bool grid_free_for_summon_kind(position grid, summon_type kind);

/// Whether a glyph of warding, an explosive rune or the Pattern keeps new monsters off a grid.
bool grid_is_warded(position grid);

/// A random grid of `area` that `accept` takes. When many draws have failed every grid is tried in
/// turn, so that there is no result only when there is no such grid.
std::optional<position> find_random_grid(const rectangle& area, const std::function<bool(position)>& accept);

}  // namespace duskmoor
