/*
 * Spreads outward from the player through a queue that is read by index, marks each grid with the
 * step that entered it, and follows those marks backward from the first goal it reaches to build
 * the route.
 */
#include "headless/walking.h"

#include <cstddef>

#include "world/grid.h"

namespace duskmoor {

std::vector<direction> shortest_route(rectangle reach, const std::function<bool(position)>& is_passable,
                                      const std::function<bool(position)>& is_goal) {
    // Each grid found remembers the step that entered it; the player's own is marked `here`.
    std::vector<direction> entered_by(static_cast<std::size_t>(reach.height() * reach.width()));
    const auto entry = [&](position at) -> direction& {
        return entered_by[static_cast<std::size_t>((at.y - reach.top) * reach.width() + at.x - reach.left)];
    };

    std::vector<position> found{player_position()};
    entry(player_position()) = direction::here;
    for (std::size_t next = 0; next < found.size(); ++next) {
        position at = found[next];
        if (next > 0 && is_goal(at)) {
            std::vector<direction> route;
            for (; at != player_position(); at = at - offset_of(entry(at)))
                route.insert(route.begin(), entry(at));
            return route;
        }
        if (next > 0 && !is_passable(at)) continue;
        for (const direction way : compass_directions) {
            const position beyond = step(at, way);
            // A grid is marked as it is queued, so it enters `found` once. `contains` has to come
            // first, because `entry` turns the position straight into an index.
            if (!reach.contains(beyond) || entry(beyond) != direction::none) continue;
            entry(beyond) = way;
            found.push_back(beyond);
        }
    }
    return {};
}

}  // namespace duskmoor
