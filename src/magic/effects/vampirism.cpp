/*
 * Turns the life drained from monsters into food and hit points for the player.
 */
#include "magic/effects/vampirism.h"

#include <algorithm>

#include "base/random/chance.h"
#include "magic/effects/recovery.h"
#include "magic/projection/aimed.h"
#include "player/hunger.h"
#include "player/player.h"

namespace duskmoor {

// Integer division keeps the multiplier at 1 below level 20; at level 35 it is 3.
int vampiric_bite_strength() { return player.level + randint(player.level) * std::max(player.level / 10, 1); }

void feed_on_life(int drained) {
    if (player.food >= food_gorged) return;
    // 50 drained points already reach the cap of 5000.
    change_food_counter(std::min(player.food + std::min(100 * drained, 5000), food_satisfied));
}

void drain_life_thrice(direction way, int amount) {
    for (int bolt = 0; bolt < 3; ++bolt) {
        if (aim_drain_life_bolt(way, amount)) change_hit_points_with_message(amount);
    }
}

}  // namespace duskmoor
