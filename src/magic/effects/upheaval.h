#pragma once

#include "base/position.h"

namespace duskmoor {

/// An earthquake, which shuffles walls and floors and crushes whoever stands in the way.
void shake_cave_at(position centre, int radius);

/// Wipes out the monsters, objects and shape of an area.
void wreck_area_at(position centre, int radius);

/// Melts a wall or all the walls around the player, or shakes them.
void tunnel_or_quake();

}  // namespace duskmoor
