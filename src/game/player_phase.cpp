/*
 * Spends the player's energy on actions. run_player_phase first stops a rest that has met its goal
 * or an activity the player cancels with a key, then loops: settle pending work, shed what the
 * pack cannot hold, take one action, pay for it. The action leaves its price in the shared
 * action_cost, and zero means it was free, so nothing is paid and the loop goes round again. Paid
 * actions also drive the shimmering of monsters and the fading of detection marks.
 */
#include "game/player_phase.h"

#include <utility>

#include "base/input/command_request.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/running.h"
#include "game/dispatcher.h"
#include "monsters/monster_list.h"
#include "monsters/visibility.h"
#include "objects/dropping.h"
#include "objects/item_ref.h"
#include "objects/naming.h"
#include "objects/squelch.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

/// From this much stun on, the player loses every turn.
constexpr int helpless_stun = 100;

/// A counted rest looks for a key once in so many turns.
constexpr int rest_turns_between_key_checks = 16;

// Only the two special values of rest_counter can meet a goal; for a counted rest this is false,
// and the rest ends when the count runs out. rest_until_restored asks for full health and mana and
// also for no recall under way and none of the listed conditions.
bool rest_goal_is_met() {
    const bool healed = player.hp == player.max_hp && player.mana >= player.max_mana;
    if (rest_counter == rest_until_healed) return healed;

    return rest_counter == rest_until_restored && healed && player.recall_countdown == 0 &&
           !player.is_any(timed::blind, timed::confused, timed::poisoned, timed::terrified, timed::cut,
                          timed::stunned, timed::slowed, timed::paralyzed, timed::hallucinating);
}

void let_key_cancel_activity() {
    // A counted rest listens at 48, 32 and 16, for example, and not on the turns between. Runs and
    // repeated commands listen every time.
    const bool rest_listens = rest_counter > 0 && rest_counter % rest_turns_between_key_checks == 0;
    const bool is_busy = run_counter != 0 || repeat_counter != 0 || rest_listens;
    // poll_key() comes last so that the keyboard is not touched when there is nothing to cancel.
    if (options.avoid_abort || !is_busy || !poll_key()) return;

    // Discards the waiting input, so that the key that cancelled is not then read as a command.
    input_flush_request();
    interrupt_activity();
    message_show("Cancelled.");
}

void shed_pack_overflow() {
    if (inventory[slot::overflow].empty()) return;

    // A copy, so that the message, the dropped object and the amount removed all agree while the
    // slot itself is being changed.
    const object item = inventory[slot::overflow];
    interrupt_activity();
    message_show("Your pack overflows!");
    message_show_formatted("You drop %s (%c).", build_object_name(item), slot_letter(slot::overflow));
    settle_object_near(item, set_down_gently, player_position());
    use_up_item(slot::overflow, item.number);
    catch_up_on_work();
}

void rest_one_turn() {
    // The special rest values are not counted down; such a rest goes on until rest_goal_is_met or
    // an interruption ends it.
    if (rest_counter > 0) {
        --rest_counter;
        request(REDRAW_STATE);
    }
    action_cost = full_turn_cost;
}

void repeat_last_command() {
    // Lowered before the command is dispatched, so the command sees how many repeats are still to
    // come.
    --repeat_counter;
    request(REDRAW_STATE);
    perform_pending_redraws();
    message_pending = false;
    clear_top_line();
    dispatch_command();
}

/// Leaves the energy used in `action_cost`.
void take_action() {
    // Cleared first, so that a command that sets no cost counts as free.
    action_cost = 0;
    // Comes before the other branches: a helpless player loses the turn even with a rest, run or
    // repeat under way, and no command is read.
    if (player.is(timed::paralyzed) || player.timed[timed::stunned] >= helpless_stun) {
        action_cost = full_turn_cost;
    } else if (rest_counter != 0) {
        rest_one_turn();
    } else if (run_counter != 0) {
        advance_run();
    } else if (repeat_counter > 0) {
        repeat_last_command();
    } else {
        map_cursor_move(player_position());
        read_command();
        dispatch_command();
    }
}

void shimmer_monsters() {
    // Switched off and then on again only if a shimmering monster turns up, so later actions skip
    // the scan when there are none.
    shimmer_pending = false;
    for (const monster& creature : live_monsters()) {
        if (!race_of(creature).has(race_flag::ATTR_MULTI)) continue;
        shimmer_pending = true;
        grid_redraw(creature.at());
    }
}

/// A detected monster stays on the map through the action after the one that detected it.
void age_monster_marks() {
    monster_marks_pending = false;
    for (monster& creature : live_monsters()) {
        creature.move_flags.clear(move_flag::spells_held);
        if (!creature.move_flags.has(move_flag::detected_shown)) continue;

        // take() clears the flag and tells whether it was set. At the first paid action after
        // detection the monster therefore stays and another pass is booked; at the second the flag
        // is gone and the else branch drops the mark.
        if (creature.move_flags.take(move_flag::detected_now)) {
            monster_marks_pending = true;
        } else {
            creature.move_flags.clear(move_flag::detected_shown);
            // Cleared before the refresh, so that the monster stays on show only if the player can
            // really perceive it.
            creature.visible = false;
            refresh_monster_visibility(creature, false);
            grid_redraw(creature.at());
        }
    }
}

void pay_for_action() {
    player.energy -= action_cost;
    if (player.is(timed::hallucinating)) request(REDRAW_MAP);
    if (shimmer_pending && !options.avoid_other) shimmer_monsters();
    if (monster_marks_pending) age_monster_marks();
}

}  // namespace

void catch_up_on_work() {
    perform_pending_pack_notices();
    run_pending_work();
}

void run_player_phase() {
    if (rest_goal_is_met()) interrupt_activity();
    let_key_cancel_activity();

    // The body runs before energy is tested, so the caller must make sure there is enough for a
    // first action, as the level loop does.
    do {
        catch_up_on_work();
        map_cursor_move(player_position());
        if (options.fresh_before) term_refresh();

        shed_pack_overflow();
        destroy_squelched_items();
        take_action();
        if (action_cost != 0) pay_for_action();
    } while (player.energy >= energy_to_act && !level_is_over());
}

}  // namespace duskmoor
