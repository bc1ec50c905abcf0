/*
 * Keeps the level in step with the experience points. Each change made here ends in one settling
 * step that clamps the values and then loses or gains levels one at a time, each with its own
 * redraw and recalculation. Gaining a level can bring a patron's reward, so a pointer shared by
 * these functions lets a caller have the rewards counted instead of granted.
 */
#include "player/experience.h"

#include <algorithm>
#include <cstdint>

#include "base/messages.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "player/corruptions.h"
#include "player/patron.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "player/tables/experience_table.h"
#include "player/vitality.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

// The sidebar may count the experience still needed, which depends on the level.
constexpr work_set level_changed{character_recalculation, REDRAW_TITLE, REDRAW_LEVEL, REDRAW_EXP,
                                 WINDOW_CHARACTER};

/// While set, rewards are counted here and not granted. Gaining a level restores drained experience,
/// which may gain further levels, so this cannot be a mere argument.
int* deferred_rewards = nullptr;

int within_limits(std::int64_t experience) {
    return static_cast<int>(std::clamp<std::int64_t>(experience, 0, experience_limit));
}

bool has_attentive_patron() {
    return player.has(corruption::infernal_patron) || player.is_any(class_id::hell_knight, class_id::warlock);
}

void reward_new_level() {
    if (deferred_rewards) {
        ++*deferred_rewards;
    } else {
        grant_patron_reward();
    }
}

void lose_level() {
    --player.level;
    grid_redraw(player_position());
    request(level_changed);
    run_pending_work();
}

void gain_level() {
    ++player.level;
    grid_redraw(player_position());

    // Regaining a lost level brings no reward and no corruption. Both are decided here but carried
    // out last, after the new level has been applied and the player restored.
    const bool highest_yet = player.level > player.max_level;
    if (highest_yet) player.max_level = player.level;
    const bool reward_due = highest_yet && has_attentive_patron();
    const bool corruption_due = highest_yet && player.is(race_id::devilspawn) && one_in(5);

    sound_request(sound::level_gain);
    message_show_formatted("Welcome to level %d.", player.level);
    request(level_changed, WINDOW_SPELLS);
    run_pending_work();
    message_show("You feel magically reinvigorated.");
    restore_player_fully();

    if (reward_due) reward_new_level();
    if (corruption_due) {
        message_show("You feel different...");
        add_random_corruption();
    }
}

}  // namespace

void add_experience(int amount) {
    // Summed in 64 bits, so a large amount cannot overflow before the clamp.
    player.exp = within_limits(std::int64_t{player.exp} + amount);
    // With 100 of 500 points, adding 50 gives 150 of 510.
    if (player.exp < player.max_exp) player.max_exp += amount / 5;
    settle_experience_level();
}

int add_experience_deferring_rewards(int amount) {
    int rewards = 0;
    // Nested gains are counted too. A corruption that falls due is not deferred.
    const scoped_value deferral(deferred_rewards, &rewards);
    add_experience(amount);
    return rewards;
}

void drain_experience(int amount) {
    // The maximum stays as it is, which is what allows a later restoration.
    player.exp -= std::min(amount, player.exp);
    settle_experience_level();
}

void settle_experience_level() {
    player.exp = within_limits(player.exp);
    player.max_exp = std::max(within_limits(player.max_exp), player.exp);
    request(REDRAW_EXP);
    run_pending_work();

    while (player.level > 1 && player.exp < experience_to_advance(player.level - 1)) lose_level();
    // Level and experience are read afresh on each pass, as a gained level can itself change them.
    while (player.level < player_level_limit && player.exp >= experience_to_advance(player.level))
        gain_level();
}

}  // namespace duskmoor
