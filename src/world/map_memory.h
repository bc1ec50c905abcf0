#pragma once

#include "base/position.h"

namespace duskmoor {

/// Whether the player remembers the feature of a grid.
bool is_remembered(position at);

/// When the player sees a grid, marks its objects as seen and remembers its feature if that is worth it.
void remember_seen_grid(position at);

/// Lights and maps the whole level and shows its objects.
void level_reveal();

/// Makes the player forget the map and the objects on it.
void level_forget();

/// Maps the shown panel and a random margin around it.
void map_surroundings();

}  // namespace duskmoor
