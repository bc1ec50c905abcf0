/*
 * Gives, removes and lists the character's corruptions. Gain and loss share one weighted draw,
 * which walks the corruption table along its running weights and accepts only a corruption the
 * character lacks, or only one he holds. On a gain, a tendency of the character's race or sign may
 * then replace the one drawn, and the conflict table takes away opposites. Changes to the held set
 * end in one recalculation of bonuses, made after the set is final.
 */
#include "player/corruptions.h"

#include <optional>

#include "base/messages.h"
#include "base/random/chance.h"
#include "player/pending_work.h"

namespace duskmoor {
namespace {

// Both the weight total and the row lookup walk this list, so its order fixes which positions
// belong to which corruption.
constexpr auto all_corruptions = enum_values<corruption, corruption_count>();

/// How often a random corruption is drawn before the attempt is given up.
constexpr int random_draw_limit = 20;

/// Gaining one corruption undoes another.
struct corruption_conflict {
    corruption gained;
    corruption removed;
    std::string_view message;
};

// Each opposing pair is entered twice, once for either direction, because the lookup compares only
// `gained`. A pair entered once would let both be held when they are gained in the other order.
constexpr corruption_conflict corruption_conflicts[] = {
    {corruption::puny, corruption::superhuman_strength, "You no longer feel super-strong!"},
    {corruption::superhuman_strength, corruption::puny, "You no longer feel puny!"},
    {corruption::idiot, corruption::genius, "You are no longer a genius."},
    {corruption::genius, corruption::idiot, "You are no longer an idiot."},
    {corruption::steel_skin, corruption::scales, "You lose your scales."},
    {corruption::steel_skin, corruption::rotting_flesh, "Your flesh rots no longer."},
    {corruption::steel_skin, corruption::warts, "You lose your warts."},
    {corruption::scales, corruption::steel_skin, "Your skin is no longer made of steel."},
    {corruption::rotting_flesh, corruption::steel_skin, "Your skin is no longer made of steel."},
    {corruption::warts, corruption::steel_skin, "Your skin is no longer made of steel."},
    {corruption::fearless, corruption::cowardice, "You are no longer cowardly."},
    {corruption::cowardice, corruption::fearless, "You no longer feel fearless."},
    {corruption::rotting_flesh, corruption::regeneration, "You stop regenerating."},
    {corruption::regeneration, corruption::rotting_flesh, "You flesh stops rotting."},
    {corruption::limber, corruption::aching_joints, "Your joints stop hurting."},
    {corruption::aching_joints, corruption::limber, "You no longer feel limber."},
    {corruption::large_horns, corruption::small_horns, "Your horns grow larger."},
    {corruption::small_horns, corruption::large_horns, "Your horns shrink."},
};

/// A corruption that some bodies tend to grow in place of the one drawn.
struct corruption_tendency {
    // Asked at the moment of gaining, so it sees the character as he is then.
    bool (*applies)();
    corruption grown;
    odds chance;
    std::string_view own_message{};  ///< Replaces the corruption's usual one.
};

// Order matters, as the first entry that comes up wins. An imp is considered for the shriek only
// if he already has claws or their odds have failed.
constexpr corruption_tendency tendencies[] = {
    {[] { return player.is_any(race_id::vampire, race_id::werewolf); },
     corruption::poison_fangs,
     {6, 10},
     "Your fangs start to drip poison..."},
    {[] { return player.is(race_id::imp); }, corruption::claws, {6, 10}},
    {[] { return player.is(race_id::imp); }, corruption::shriek, {6, 10}},
    {[] { return player.is(race_id::devilspawn); }, corruption::polymorph, {1, 10}},
    {[] { return player.is(sign_id::morui); }, corruption::bony_spines, {6, 10}},
};

// Null when no tendency prevails. One that is already held is passed over, so the result is new to
// the character, and the odds are rolled only for entries that apply.
const corruption_tendency* prevailing_tendency() {
    for (const corruption_tendency& tendency : tendencies) {
        if (tendency.applies() && !player.has(tendency.grown) && tendency.chance.come_up()) return &tendency;
    }
    return nullptr;
}

/// Looks for a corruption that the character holds, or for one that he lacks.
std::optional<corruption> draw_corruption(int weight_position, bool held) {
    // Position 0 stands for a random draw, since real positions begin at 1.
    const bool at_random = weight_position == 0;
    // A fixed position finds the same row each time, so one try is enough.
    for (int draws = at_random ? random_draw_limit : 1; draws > 0; --draws) {
        const corruption drawn =
            pick_corruption_row(at_random ? randint(corruption_weight_total()) : weight_position);
        if (player.has(drawn) == held) return drawn;
    }
    // After twenty misses this is returned even if a fitting corruption exists, which is likeliest
    // when it has a small weight.
    return std::nullopt;
}

void settle_corruptions() {
    request(UPDATE_BONUSES);
    run_pending_work();
}

// Marks the corruption before removing its opposites, and recalculates once at the end, so that
// bonuses are not worked out while both are held.
void gain_corruption(corruption gained, std::string_view own_message = {}) {
    message_show("You change!");
    message_show(own_message.empty() ? corruption_table(gained).gain_message : own_message);
    player.corruptions.set(gained);
    for (const corruption_conflict& conflict : corruption_conflicts) {
        // `take` clears the opposite and tells whether it was held, so no message appears for a
        // corruption the character did not have.
        if (conflict.gained == gained && player.corruptions.take(conflict.removed))
            message_show(conflict.message);
    }
    settle_corruptions();
}

}  // namespace

int corruption_weight_total() {
    int total = 0;
    for (const corruption which : all_corruptions) total += corruption_table(which).weight;
    return total;
}

// Expects 1 up to the total weight. With weights 3, 5 and 2, position 3 gives the first row, and
// position 4 the second, as the sum goes 3, 8.
corruption pick_corruption_row(int weight_position) {
    int running_weight = 0;
    for (const corruption which : all_corruptions) {
        running_weight += corruption_table(which).weight;
        if (running_weight >= weight_position) return which;
    }
    // Only a position beyond the total weight gets here. It is reported, and the first corruption
    // stands in.
    message_show_flush(format_text("Getting corruption option %d failed.", weight_position));
    return all_corruptions.front();
}

bool add_random_corruption(int weight_position) {
    const std::optional<corruption> drawn = draw_corruption(weight_position, false);
    if (!drawn) {
        message_show("You feel normal.");
        return false;
    }
    // The tendency is consulted only after a draw has succeeded, and it overrides even a
    // corruption chosen by position.
    if (const corruption_tendency* tendency = prevailing_tendency()) {
        gain_corruption(tendency->grown, tendency->own_message);
    } else {
        gain_corruption(*drawn);
    }
    return true;
}

bool remove_random_corruption(int weight_position) {
    const std::optional<corruption> drawn = draw_corruption(weight_position, true);
    if (!drawn) {
        message_show("You feel oddly normal.");
        return false;
    }
    message_show(corruption_table(*drawn).lose_message);
    player.corruptions.clear(*drawn);
    settle_corruptions();
    return true;
}

void cure_all_corruptions() {
    // Without this, a character with no corruptions would be told of a cure.
    if (player.corruptions.none()) return;
    message_show("You are cured of all corruptions.");
    player.corruptions = {};
    settle_corruptions();
}

std::vector<std::string_view> corruption_descriptions() {
    std::vector<std::string_view> lines;
    for (const corruption held : player.corruptions) lines.push_back(corruption_table(held).description);
    return lines;
}

}  // namespace duskmoor
