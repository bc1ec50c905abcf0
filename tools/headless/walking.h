#pragma once

// How the tools that play by keys find their way and say where they go.

#include <functional>
#include <vector>

#include "base/checked_array.h"
#include "base/position.h"

namespace duskmoor {

/// The digit that walks, aims or works one way, as the key after a command.
constexpr char direction_digit(direction way) { return static_cast<char>('0' + to_int(way)); }

/// The steps from the player to the nearest grid of `reach` that is a goal, searched breadth first with
/// the neighbours in the order of `compass_directions`. Only passable grids are walked through; the goal
/// itself need not be passable, and the player's own grid is never one. Empty when no goal is in reach.
std::vector<direction> shortest_route(rectangle reach, const std::function<bool(position)>& is_passable,
                                      const std::function<bool(position)>& is_goal);

}  // namespace duskmoor
