#pragma once

namespace duskmoor {

/// Lets the player spend a fixed number of points on the six stats, to the last point.
void buy_stats_with_points();

}  // namespace duskmoor
