#include "world/geometry.h"

#include <algorithm>
#include <cstdlib>

#include "base/random/chance.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int max_spot_tries = 4999;

/// The line between two grids, as so many steps along its longer axis and so many across it.
struct line {
    line(position from, position to) {
        const position signs = step_toward(from, to) - from;
        const int rows = std::abs(to.y - from.y);
        const int columns = std::abs(to.x - from.x);
        const position vertical{signs.y, 0};
        const position horizontal{0, signs.x};
        along = rows > columns ? vertical : horizontal;
        across = rows > columns ? horizontal : vertical;
        length = std::max(rows, columns);
        drift = std::min(rows, columns);
    }

    position along;
    position across;
    int length;
    int drift;
};

}  // namespace

bool sight_line_clear(position from, position to) {
    const line sight(from, to);
    if (sight.length < 2) return true;

    // A knight's move may look round the corner.
    if (sight.length == 2 && sight.drift == 1 && grid_is_open(from + sight.along)) return true;

    // `offset` is how far the line lies off the middle of the current grid where it leaves that grid,
    // scaled so that `edge` is the grid's side. A line through a corner touches neither side grid.
    const int edge = sight.length;
    int offset = sight.drift;
    position at = from;
    for (int steps = 0; steps < sight.length; ++steps) {
        if (steps > 0 && !grid_is_open(at)) return false;
        if (offset >= edge) {
            at += sight.across;
            if (offset > edge && !grid_is_open(at)) return false;
            offset -= 2 * edge;
        }
        at += sight.along;
        offset += 2 * sight.drift;
    }
    return true;
}

position projection_step(position at, position from, position through) {
    if (from == through) return at;
    const line path(from, through);
    const int steps = 1 + std::max(std::abs(at.y - from.y), std::abs(at.x - from.x));
    const int shift = (steps * path.drift + (path.length - 1) / 2) / path.length;
    return from + path.along * steps + path.across * shift;
}

bool bolt_path_clear(position from, position to) {
    position at = from;
    for (int steps = 0; steps < max_bolt_range && at != to; ++steps) {
        if (steps > 0 && !grid_is_open(at)) return false;
        at = projection_step(at, from, to);
    }
    return at == to;
}

std::optional<position> random_spot_near(position centre, int reach) {
    for (int tries = 0; tries < max_spot_tries; ++tries) {
        const int y = random_near(centre.y, reach);
        const int x = random_near(centre.x, reach);
        const position spot{y, x};
        if (!fully_inside_level(spot)) continue;
        if (reach > 1 && grid_distance(centre, spot) > reach) continue;
        if (sight_line_clear(centre, spot)) return spot;
    }
    return std::nullopt;
}

}  // namespace duskmoor
