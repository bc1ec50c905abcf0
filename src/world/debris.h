#pragma once

#include "base/random/chance.h"
#include "data/terrain.h"

namespace duskmoor {

/// What falls from a collapsing roof.
inline terrain random_fallen_rock() {
    const int roll = random_below(100);
    if (roll < 20) return terrain::granite;
    return roll < 70 ? terrain::quartz : terrain::magma;
}

/// What a blast leaves of a grid.
inline terrain random_debris() { return one_in(2) ? random_fallen_rock() : terrain::floor; }

}  // namespace duskmoor
