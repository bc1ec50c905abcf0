#pragma once

#include "data/record_index.h"

namespace duskmoor {

/// The first key by which races are listed. Ties fall to each of the keys above it in turn.
enum class race_order { index, experience, level, total_kills, kills };

/// Whether race `a` may stand before `b` in a list that ascends by `order`.
bool compare_races_for_listing(race_order order, race_index a, race_index b);

}  // namespace duskmoor
