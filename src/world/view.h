#pragma once

#include "base/position.h"
#include "world/grid.h"

namespace duskmoor {

/// Whether a grid is in the player's line of sight, lit or not.
inline bool grid_in_view(position at) { return cell_at(at).has(grid_flag::in_view); }

/// Whether the grid next to a wall, on the side of the player, is permanently lit.
bool near_side_glows(position wall);

/// Whether the player sees a grid: in sight, lit (a wall from the near side), and the player not blind.
bool grid_visible_to_player(position at);

/// Whether the player is blind or stands in the dark.
bool player_unlit();

/// Works out anew which grids are in the player's line of sight.
void compute_player_view();

/// Takes every grid out of the player's view.
void drop_player_view();

/// Works out anew which grids the player's light reaches; the view must be up to date.
void compute_player_light();

/// Takes the player's light off every grid.
void drop_player_light();

}  // namespace duskmoor
