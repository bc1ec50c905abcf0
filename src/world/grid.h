#pragma once

#include "base/checked_array.h"
#include "base/position.h"
#include "world/grid_cell.h"

namespace duskmoor {

inline constexpr int max_level_height = 66;
inline constexpr int max_level_width = 198;

inline constexpr int town_depth = 0;
/// The deepest level; nothing leads further down.
inline constexpr int bottom_depth = 128;

/// The depth in feet of one dungeon level, for the option that shows depths that way.
inline constexpr int feet_per_level = 50;
/// The width of a grid in feet, in which sight and infravision are told.
inline constexpr int feet_per_grid = 10;

/// Every cell. The level takes up the top left `level_height` by `level_width` of them.
inline checked_array<checked_array<grid_cell, max_level_width>, max_level_height> grid_rows;

inline int level_height = 0;
inline int level_width = 0;
inline int current_depth = town_depth;

/// The player's grid; the rules use `player_position` and `set_player_position`.
inline int player_y = 0;
inline int player_x = 0;

/// The grid on which the player stands.
inline position player_position() { return {player_y, player_x}; }

/// Puts the player on a grid, without redrawing or updating anything.
inline void set_player_position(position at) {
    player_y = at.y;
    player_x = at.x;
}

/// Whether the current level is the town.
inline bool in_town() { return current_depth == town_depth; }

/// All grids of the level, its border included.
inline rectangle level_bounds() { return {0, 0, level_height - 1, level_width - 1}; }

/// All grids of the level within its border.
inline rectangle level_interior() { return {1, 1, level_height - 2, level_width - 2}; }

/// Whether a grid belongs to the level, if only to its border.
inline bool inside_level(position at) {
    return at.y >= 0 && at.y < level_height && at.x >= 0 && at.x < level_width;
}

/// Whether a grid lies within the level's border.
inline bool fully_inside_level(position at) {
    return at.y > 0 && at.y < level_height - 1 && at.x > 0 && at.x < level_width - 1;
}

/// The cell of a grid.
inline grid_cell& cell_at(position at) { return grid_rows[at.y][at.x]; }

/// The feature on a grid.
inline terrain feature_at(position at) { return cell_at(at).feature; }

/// Whether a grid lets sight, projections and walkers through.
inline bool grid_is_open(position at) { return is_open(feature_at(at)); }

/// Whether a grid is open and neither a monster nor the player stands on it.
inline bool grid_is_empty(position at) {
    return grid_is_open(at) && cell_at(at).monster == 0 && at != player_position();
}

/// Whether a grid is plain floor without an object; somebody may stand on it.
inline bool grid_is_clean_floor(position at) {
    return feature_at(at) == terrain::floor && cell_at(at).first_object == 0;
}

/// Whether a grid is plain floor with no object, no monster and not the player on it.
inline bool grid_is_bare_floor(position at) {
    return grid_is_clean_floor(at) && cell_at(at).monster == 0 && at != player_position();
}

/// Whether a grid may be rebuilt: its feature is not a lasting one and no artefact lies on it.
bool grid_is_alterable(position at);

/// Changes a grid's feature, and lets the player see and remember it.
void grid_set_feature(position at, terrain feature);

/// Empties every cell, those beyond the level too.
void clear_all_grids();

}  // namespace duskmoor
