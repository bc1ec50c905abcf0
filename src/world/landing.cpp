/*
 * Searches for a landing place by random trial, widening the band of allowed distances after each
 * failed pass.
 */
#include "world/landing.h"

#include <algorithm>

#include "base/random/chance.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int farthest_landing = 200;
constexpr int tries_per_pass = 500;

/// A random grid from `least` to `most` away from `centre`, which may lie outside the level.
position random_grid_around(position centre, int least, int most) {
    // The draw covers a square, whose corners lie farther off than `most`, so grids outside the
    // band are drawn again.
    while (true) {
        const int y = random_near(centre.y, most);
        const int x = random_near(centre.x, most);
        const int distance = grid_distance(centre, {y, x});
        if (distance >= least && distance <= most) return {y, x};
    }
}

}  // namespace

std::optional<position> find_landing(position centre, int distance, int passes,
                                     const std::function<bool(position)>& suits) {
    int most = std::clamp(distance, 0, farthest_landing);
    int least = most / 2;
    for (int pass = 0; pass < passes; ++pass) {
        for (int attempt = 0; attempt < tries_per_pass; ++attempt) {
            const position at = random_grid_around(centre, least, most);
            if (fully_inside_level(at) && suits(at)) return at;
        }
        // From a distance of 10 the passes try 5 to 10, 2 to 20, then 1 to 40. A distance of 0
        // never widens.
        most = std::min(most * 2, farthest_landing);
        least /= 2;
    }
    return std::nullopt;
}

}  // namespace duskmoor
