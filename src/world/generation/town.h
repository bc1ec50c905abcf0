#pragma once

namespace duskmoor {

/// Builds the town on an empty grid and puts the player and the townsfolk in it. The layout comes from
/// `town_seed` alone, so it is the same on every visit.
void make_town_level();

}  // namespace duskmoor
