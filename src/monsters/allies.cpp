/*
 * Works out how many allies are free to keep, and what share of mana the others cost.
 */
#include "monsters/allies.h"

#include <algorithm>

#include "player/player.h"

namespace duskmoor {

int allies_without_upkeep() {
    // At level 30 a high mage keeps 1 + 30 / 12 = 3 allies free, a mage 3 and others 2.
    const int levels_per_ally = player.is(class_id::high_mage) ? 12 : player.is(class_id::mage) ? 15 : 20;
    return 1 + player.level / levels_per_ally;
}

int ally_upkeep_percent(int ally_count, int level_sum) {
    // One ally too many makes the whole level sum count, not just the excess: a sum of 4 costs 10
    // percent and 250 costs 100.
    return ally_count <= allies_without_upkeep() ? 0 : std::clamp(level_sum, 10, 100);
}

}  // namespace duskmoor
