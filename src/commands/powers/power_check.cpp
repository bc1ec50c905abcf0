/*
 * Works out what a power demands at the character's level and settles whether one attempt at it
 * succeeds. A refused attempt ends before anything is spent. Past that point the turn and the
 * payment are taken before the roll, so a failure is charged just like a success.
 */
#include "commands/powers/power_check.h"

#include <algorithm>

#include "base/messages.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "magic/player_damage.h"
#include "player/pending_work.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

bool may_attempt(const power_demand& demand) {
    if (player.level < demand.minimum_level) {
        message_show_formatted("You need to attain level %d to use this power.", demand.minimum_level);
        return false;
    }
    if (player.is(timed::confused)) {
        message_show("You are too confused to use this power.");
        return false;
    }
    // Either pool covering the cost is enough to skip the question, which is put only to a
    // character short of both.
    const bool affordable = player.mana >= demand.cost || player.hp >= demand.cost;
    return affordable || ask_yes_no("Really use the power in your weakened state? ");
}

/// Practice makes a power easier, but is no help to a stunned character.
int present_difficulty(const power_demand& demand) {
    // One point per three levels above the minimum, at most 10: level 20 against a minimum of 5
    // turns difficulty 12 into 7.
    const int practice = std::min((player.level - demand.minimum_level) / 3, 10);
    const int change = player.is(timed::stunned) ? player.timed[timed::stunned] : -practice;
    return std::max(demand.difficulty + change, 5);
}

/// Rolls above half of a figure, and up to all of it.
int roll_upper_half(int figure) { return figure / 2 + randint(figure / 2); }

void pay(int cost) {
    const int charge = roll_upper_half(cost);
    // The whole cost, not the rolled charge, decides which pool pays, and the payment is never
    // split between them.
    if (player.mana >= cost) {
        player.mana -= charge;
    } else {
        damage_player(charge, "concentrating too hard");
    }
    request(REDRAW_HP, REDRAW_MANA, WINDOW_CHARACTER);
}

}  // namespace

power_demand demand_of(const power_entry& power) {
    // A divisor of zero or less means a fixed cost; with 10, a level 25 character pays 2 more.
    const int growth = power.cost_level_divisor > 0 ? player.level / power.cost_level_divisor : 0;
    return {power.minimum_level, power.base_cost + growth, power.stat, power.difficulty};
}

bool check_power_use(const power_demand& demand) {
    if (!may_attempt(demand)) {
        action_cost = 0;
        return false;
    }
    const int difficulty = present_difficulty(demand);
    action_cost = full_turn_cost;
    pay(demand.cost);

    const int effort = randint(player.stat_cur[demand.stat]);
    if (effort >= roll_upper_half(difficulty)) return true;
    message_show("You've failed to concentrate hard enough.");
    return false;
}

}  // namespace duskmoor
