/*
 * Raises, lowers, restores and swaps the player's stats. Each stat has a current value and a
 * maximum, and a current value below its maximum is a drain that can be restored. `raised` and
 * `lowered` only compute new values; the silent functions store them and request a bonus update,
 * and the functions with messages build on the silent ones.
 */
#include "magic/stat_changes.h"

#include <algorithm>

#include "base/messages.h"
#include "base/random/chance.h"
#include "player/pending_work.h"
#include "player/stats.h"

namespace duskmoor {
namespace {

using stat_words = enum_array<stat_id, std::string_view, stat_count>;

constexpr stat_words stat_gain_words{{"strong", "smart", "wise", "dextrous", "healthy", "cute"}};
constexpr stat_words stat_loss_words{{"weak", "stupid", "naive", "clumsy", "sickly", "ugly"}};

/// Above 18 a gain closes a part of the gap to 18/100; the last two points come singly.
int raised(int value) {
    if (value < highest_plain_stat) return value + (percent_chance(75) ? 1 : 2);
    if (value >= highest_natural_stat - 2) return value + 1;
    // With a gap of 50, `gain` is (25 + 3) / 2 = 14 and the stat rises by 7 plus 1 to 14. The cap
    // stops one short of the top, which only the single steps above can reach.
    const int gain = ((highest_natural_stat - value) / 2 + 3) / 2;
    return std::min(value + gain / 2 + randint(gain), highest_natural_stat - 1);
}

int lowered(int value, int amount) {
    if (value <= lowest_stat) return value;
    const bool severe = amount > 20;
    if (value <= highest_plain_stat) {
        // An amount up to 20 costs 1 point, up to 50 costs 2, up to 90 costs 3, and more costs 4.
        const int points = 1 + int{severe} + int{amount > 50} + int{amount > 90};
        return std::max(value - points, lowest_stat);
    }
    const int share = value / 4 - 3;
    // At least half of `amount` is lost. For a value of 58 and an amount of 10, `share` is 11 and
    // the roll gives 1 or 2, so the loss is 5.
    const int rest = value - std::max(amount * (share + randint(share)) / 100, amount / 2);
    // One loss cannot carry a stat from above the plain range deep into it: it stops at the top,
    // or one below when severe.
    return std::max(rest, severe ? highest_plain_stat - 1 : highest_plain_stat);
}

}  // namespace

bool restore_stat_to_max(stat_id stat) {
    if (player.stat_cur[stat] == player.stat_max[stat]) return false;
    player.stat_cur[stat] = player.stat_max[stat];
    request(UPDATE_BONUSES);
    return true;
}

bool raise_stat(stat_id stat) {
    if (player.stat_cur[stat] >= highest_natural_stat) return false;
    player.stat_cur[stat] = raised(player.stat_cur[stat]);
    player.stat_max[stat] = std::max(player.stat_max[stat], player.stat_cur[stat]);
    request(UPDATE_BONUSES);
    return true;
}

bool lower_stat(stat_id stat, int amount, stat_loss loss) {
    const int current = lowered(player.stat_cur[stat], amount);
    int maximum = player.stat_max[stat];
    // A drained stat has its maximum lowered by a roll of its own, but not below the current
    // value. An undrained one takes the same new value for both and so stays undrained.
    if (loss == stat_loss::permanent)
        maximum = stat_is_drained(stat) ? std::max(lowered(maximum, amount), current) : current;
    if (current == player.stat_cur[stat] && maximum == player.stat_max[stat]) return false;

    player.stat_cur[stat] = current;
    player.stat_max[stat] = maximum;
    request(UPDATE_BONUSES);
    return true;
}

void swap_two_stats() {
    const stat_id first = random_element(all_stats);
    stat_id second = first;
    while (second == first) second = random_element(all_stats);
    // Both values move together, so a drain goes along with its stat.
    std::swap(player.stat_cur[first], player.stat_cur[second]);
    std::swap(player.stat_max[first], player.stat_max[second]);
    request(UPDATE_BONUSES);
}

bool restore_stat_with_message(stat_id stat) {
    if (!restore_stat_to_max(stat)) return false;
    message_show_formatted("You feel less %s.", stat_loss_words[stat]);
    return true;
}

bool raise_stat_with_message(stat_id stat) {
    if (player.stat_max[stat] >= highest_natural_stat) return restore_stat_with_message(stat);
    // Restoring first lets the gain build on the maximum: a stat at 12 of 16 goes to 16 and then
    // to 17 or 18.
    restore_stat_to_max(stat);
    raise_stat(stat);
    message_show_formatted("Wow!  You feel very %s!", stat_gain_words[stat]);
    return true;
}

bool lower_stat_unless_sustained(stat_id stat) {
    if (player.sustains(stat)) {
        message_show_formatted("You feel %s for a moment, but the feeling passes.", stat_loss_words[stat]);
        // True although nothing was lost, because the player saw a message.
        return true;
    }
    if (!lower_stat(stat, 10, stat_loss::restorable)) return false;
    message_show_formatted("You feel very %s.", stat_loss_words[stat]);
    return true;
}

}  // namespace duskmoor
