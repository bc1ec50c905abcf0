/*
 * Keeps the counters of temporary conditions and tells the player when one changes in a way that
 * matters. A new value goes through change_timed_counter, which hands cuts and stuns to their own
 * routines because those are judged by grade, while other effects are judged by whether the
 * counter is zero. Each path holds the value to its range, shows its message, and ends in
 * store_counter. That writes the counter before it calls notice_new_condition, so the pending work
 * already sees the new state.
 */
#include "player/timed_effects.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "magic/stat_changes.h"
#include "player/grading.h"
#include "world/activity.h"

namespace duskmoor {
namespace {

// Seven bounds divide the eight values of cut_grade, in the same order. A new grade needs an entry
// here, in the enum and in cut_names.
constexpr int cut_thresholds[] = {1, 11, 26, 51, 101, 201, 1001};
constexpr int stun_thresholds[] = {1, 51, 101};

// The entry for no cut is empty because names are shown only when a grade rises, and a rise can
// never end at none.
constexpr enum_array<cut_grade, std::string_view, 8> cut_names{
    {"", "graze", "light cut", "bad cut", "nasty cut", "severe cut", "deep gash", "mortal wound"}};

constexpr enum_array<stun_grade, std::string_view, 4> stun_names{
    {"", "stunned", "heavily stunned", "knocked out"}};

/// Stores a counter, and deals with a change that the player has `noticed`.
bool store_counter(timed effect, int value, bool noticed) {
    // The counter must be written first, since notice_new_condition runs the pending work at once
    // and that work may read it.
    player.timed[effect] = value;
    if (noticed) notice_new_condition(timed_effect_table(effect).work);
    return noticed;
}

// Mummies count as bloodless only from level 12 on; at level 11 they can still be cut.
bool player_is_bloodless() {
    return player.is_any(race_id::elder_guardian, race_id::skeleton, race_id::spectre) ||
           (player.is(race_id::mummy) && player.level >= 12);
}

/// The worse a wound, the likelier it is to do lasting harm.
bool leaves_a_mark(int severity) { return severity > randint(1000) || one_in(16); }

void harm_stat(stat_id stat) {
    if (!player.sustains(stat)) lower_stat_unless_sustained(stat);
}

void suffer_scar() {
    // A sustained charisma leaves early, so the scar message appears only when an attempt to lower
    // the stat follows.
    if (player.sustains(stat_id::charisma)) return;
    message_show("You have been horribly scarred.");
    lower_stat_unless_sustained(stat_id::charisma);
}

void suffer_blow_to_the_head() {
    message_show("A vicious blow hits your head.");
    // A third of the blows strike both stats. The other two thirds are split evenly, so
    // intelligence alone and wisdom alone each have a chance of one in three.
    if (one_in(3)) {
        harm_stat(stat_id::intelligence);
        harm_stat(stat_id::wisdom);
    } else {
        harm_stat(one_in(2) ? stat_id::intelligence : stat_id::wisdom);
    }
}

}  // namespace

cut_grade cut_grade_of(int counter) { return grade_reached<cut_grade>(counter, cut_thresholds); }

stun_grade stun_grade_of(int counter) { return grade_reached<stun_grade>(counter, stun_thresholds); }

void notice_new_condition(const work_set& work) {
    if (options.disturb_state) interrupt_activity();
    request(work);
    run_pending_work();
}

bool change_timed_counter(timed effect, int value) {
    if (effect == timed::cut) return change_cut_counter(value);
    if (effect == timed::stunned) return change_stun_counter(value);
    // An effect without a counter is reported and refused before anything is read or stored.
    if (!player.timed.holds(effect)) {
        message_show_flush("Trying to access an unknown timed effect");
        return false;
    }

    // Callers may pass sums that are out of range: shorten_timed taking 5 from 3 arrives here as
    // -2 and becomes 0, which ends the effect.
    value = std::clamp(value, 0, timed_effect_limit);
    // Only crossing zero counts as noticed. Going from 20 to 50 stores the number without a
    // message, an interruption or pending work.
    const bool noticed = (value > 0) != player.is(effect);
    if (noticed) {
        const timed_effect& row = timed_effect_table(effect);
        message_show(value > 0 ? row.start_message : row.end_message);
    }
    return store_counter(effect, value, noticed);
}

bool change_cut_counter(int value) {
    // Bloodless characters get 0 whatever was asked for, which also closes a cut they already had.
    value = player_is_bloodless() ? 0 : std::clamp(value, 0, timed_effect_limit);
    const cut_grade before = cut_grade_of(player.timed[timed::cut]);
    const cut_grade after = cut_grade_of(value);

    // Only a worse grade is announced and may scar. Going from 5 to 30 climbs from a graze to a
    // bad cut with one message, while 30 to 40 stays within a bad cut and is silent.
    if (after > before) {
        message_show_formatted("You have been given a %s.", cut_names[after]);
        if (leaves_a_mark(value)) suffer_scar();
    } else if (after < before && after == cut_grade::none) {
        message_show(timed_effect_table(timed::cut).end_message);
    }
    // A wound that eases to a milder grade, say from 30 to 5, prints nothing above but still
    // counts as a change, so its pending work runs.
    return store_counter(timed::cut, value, after != before);
}

bool change_stun_counter(int value) {
    // An elder guardian always ends up with 0, so no stun can begin and an existing one is
    // cleared.
    value = player.is(race_id::elder_guardian) ? 0 : std::clamp(value, 0, timed_effect_limit);
    const stun_grade before = stun_grade_of(player.timed[timed::stunned]);
    const stun_grade after = stun_grade_of(value);

    if (after > before) {
        message_show_formatted("You have been %s.", stun_names[after]);
        // The stored number, not the size of the rise, sets the chance of harm to the mind.
        if (leaves_a_mark(value)) suffer_blow_to_the_head();
    } else if (after < before && after == stun_grade::none) {
        message_show(timed_effect_table(timed::stunned).end_message);
    }
    return store_counter(timed::stunned, value, after != before);
}

}  // namespace duskmoor
