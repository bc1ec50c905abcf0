/*
 * Builds cures and enhancements from the basic changes to hit points, stats, hunger and timed
 * effects. Functions that combine several changes carry out all of them and report whether any was
 * noticed, so the order of the calls and of the operands matters.
 */
#include "magic/effects/boons.h"

#include "base/random/chance.h"
#include "magic/effects/recovery.h"
#include "magic/stat_changes.h"
#include "player/hunger.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

// Lasts 26 to 50 turns. The results are dropped, as neither caller reports whether anything was
// noticed.
void embolden(timed spirit, int hit_points) {
    extend_timed(spirit, 25 + randint(25));
    change_hit_points_with_message(hit_points);
    end_timed(timed::terrified);
}

}  // namespace

bool heal_and_lessen_cut(int hit_points, int staunched) {
    const bool healed = change_hit_points_with_message(hit_points);
    // The cut stands left of `||` because a successful healing would otherwise skip it.
    return shorten_timed(timed::cut, staunched) || healed;
}

bool heal_and_halve_cut(int hit_points, int staunched) {
    const bool healed = change_hit_points_with_message(hit_points);
    // A cut of 100 with 20 staunched becomes 30. A cut of 10 passes -15, so `change_cut_counter`
    // must cope with values below zero.
    return change_cut_counter(player.timed[timed::cut] / 2 - staunched) || healed;
}

bool heal_and_close_wounds(int hit_points) {
    const bool healed = change_hit_points_with_message(hit_points);
    return end_timed(timed::stunned, timed::cut) || healed;
}

bool restore_all_stats() {
    bool restored = false;
    // `|=` does not short-circuit, so every stat is treated even after one has been restored.
    for (const stat_id stat : all_stats) restored |= restore_stat_with_message(stat);
    return restored;
}

bool raise_all_stats() {
    bool raised = false;
    for (const stat_id stat : all_stats) raised |= raise_stat_with_message(stat);
    return raised;
}

bool restore_stats_and_experience() {
    const bool restored = restore_all_stats();
    return restore_experience() || restored;
}

bool satisfy_hunger() { return change_food_counter(food_satisfied); }

bool hasten_player(int turns, int extra_turns) {
    // The state is read before the extension, which decides between the full and the extra turns.
    return extend_timed(timed::hastened, player.is(timed::hastened) ? extra_turns : turns);
}

bool resist_all_elements(int turns) {
    bool noticed = false;
    for (const timed resistance : {timed::resist_acid, timed::resist_elec, timed::resist_fire,
                                   timed::resist_cold, timed::resist_poison}) {
        // Each resistance rolls its own length, so they run out at different times: 20 turns gives
        // 21 to 40.
        noticed |= extend_timed(resistance, turns + randint(turns));
    }
    return noticed;
}

bool protect_from_evil() { return extend_timed(timed::protected_from_evil, 3 * player.level + randint(25)); }

bool assume_wraith_form() {
    // At level 30 this comes to 16 to 30 turns.
    return extend_timed(timed::incorporeal, player.level / 2 + randint(player.level / 2));
}

bool gain_telepathy() { return extend_timed(timed::psychic, 25 + randint(30)); }

bool harden_skin() { return extend_timed(timed::shielded, 30 + randint(20)); }

void become_heroic() { embolden(timed::heroic, 10); }

void go_berserk() { embolden(timed::raging, 30); }

}  // namespace duskmoor
