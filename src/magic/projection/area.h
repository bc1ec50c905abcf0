#pragma once

#include <vector>

#include "magic/projection/projection.h"

namespace duskmoor {

/// The way that a projection takes.
struct projection_path {
    std::vector<position> grids;  ///< From the start to the grid on which it stops.
    bool bursts = true;           ///< False when it ran out of range.

    position start() const { return grids.front(); }
    position stop() const { return grids.back(); }
    int steps() const { return static_cast<int>(grids.size()) - 1; }
};

/// A grid that a projection affects, and the ring that weakens the effect there.
struct affected_grid {
    position at;
    int ring = 0;
};

struct projection_area {
    std::vector<affected_grid> grids;  ///< The beam first, then ring by ring.
    std::vector<int> ring_ends;        ///< For each ring, the index behind its last grid.
};

/// Follows a projection from `start` until something stops it.
projection_path trace_projection(const projection& cast, position start);

/// The grids of a projection's beam, ball or cone. A ball of disintegration eats the walls in it.
projection_area spread_projection(const projection& cast, const projection_path& path);

}  // namespace duskmoor
