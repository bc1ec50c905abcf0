#pragma once

#include "base/flag_set.h"

namespace duskmoor {

enum class chest_trap {
    strength_needle,
    constitution_needle,
    poison_gas,
    paralysis_gas,
    explosion,
    summoning
};
using chest_traps = flag_set<chest_trap>;

/// The traps of a chest with that `pval`; none for an empty or disarmed chest, or beyond the table.
chest_traps chest_trap_table(int pval);

}  // namespace duskmoor
