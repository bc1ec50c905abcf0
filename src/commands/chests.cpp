/*
 * Opens, disarms and empties chests, steered by the chest's pval: above zero it is locked and the
 * value sets the difficulty, below zero it was disarmed, and zero means empty. Opening picks the
 * lock, springs the traps, spills the contents and then sets pval to zero. Disarming flips the
 * sign on success and springs the same traps on a mishap. A result of try_again marks an attempt
 * that failed without changing pval.
 */
#include "commands/chests.h"

#include <cstdlib>

#include "base/failure_message.h"
#include "base/messages.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "commands/handicaps.h"
#include "commands/traps.h"
#include "magic/effects/curses.h"
#include "magic/player_damage.h"
#include "magic/stat_changes.h"
#include "monsters/summoning.h"
#include "objects/chest_traps.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "player/experience.h"
#include "player/patron.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

/// The subtypes run through this many sizes twice; the second run, the large chests, holds no gold.
constexpr int chest_size_count = 4;

void prick_with_needle(stat_id stat) {
    message_show("A small needle has pricked you!");
    damage_player(randint(4), "a poison needle");
    lower_stat_unless_sustained(stat);
}

void summon_guards(position grid) {
    message_show("You are enveloped in a cloud of smoke!");
    for (int count = random_between(3, 5); count > 0; --count) {
        if (randint(100) < current_depth) {
            summon_random_horde();
        } else {
            summon_kind_near(grid, current_depth, summon_type::any);
        }
    }
}

void spring_chest_trap(object& chest) {
    // Read once, so a later change of pval does not affect which traps go off.
    const chest_traps traps = chest_trap_table(chest.pval);
    if (traps.has(chest_trap::strength_needle)) prick_with_needle(stat_id::strength);
    if (traps.has(chest_trap::constitution_needle)) prick_with_needle(stat_id::constitution);
    if (traps.has(chest_trap::poison_gas)) {
        message_show("A puff of green gas surrounds you!");
        if (!player_resists_poison()) extend_timed(timed::poisoned, 10 + randint(20));
    }
    if (traps.has(chest_trap::paralysis_gas)) {
        message_show("A puff of yellow gas surrounds you!");
        if (!player.has(object_flag::FREE_ACT)) extend_timed(timed::paralyzed, 10 + randint(20));
    }
    if (traps.has(chest_trap::summoning)) summon_guards(chest.at);
    if (traps.has(chest_trap::explosion)) {
        message_show("There is a sudden explosion!");
        message_show("Everything inside the chest is destroyed!");
        // Tells try_open_chest that nothing is left to spill.
        chest.pval = 0;
        damage_player(dice{5, 8}.roll(), "an exploding chest");
    }
}

void spill_contents(const object& chest) {
    const scoped_value no_chests(making_chest_contents, true);
    // The absolute value makes a disarmed chest as rich as before: pval 25 and -25 both give level
    // 35.
    const scoped_value richness(object_level, std::abs(chest.pval) + 10);
    const bool large = chest.sval >= chest_size_count;
    // Subtype 3 spills up to 6 items and subtype 5, a large chest, up to 2; subtypes 0 and 4 spill
    // none.
    for (int count = 2 * (chest.sval % chest_size_count); count > 0; --count) {
        const std::optional<object> item =
            !large && percent_chance(75) ? create_gold_pile() : create_random_object();
        if (item) settle_object_near(*item, never_breaks, chest.at);
    }
}

}  // namespace

object* first_chest_at(position grid) {
    for (object& item : objects_at(grid)) {
        if (item.is(object_type::chest)) return &item;
    }
    return nullptr;
}

bool is_trapped_chest(const object& item) {
    // Goes by the real pval, known to the player or not, which is why try_disarm_chest tests
    // is_known first.
    return item.is(object_type::chest) && chest_trap_table(item.pval).any();
}

progress try_open_chest(object& chest) {
    // A patron's reward could sweep the chest away, so it waits until the chest is dealt with.
    int rewards_due = 0;
    if (chest.pval > 0) {
        // A lock that holds ends the attempt before any trap goes off.
        if (!pick_lock(chest.pval)) return progress::try_again;
        rewards_due = add_experience_deferring_rewards(1);
    }

    spring_chest_trap(chest);
    // Zero here means an explosion or an earlier emptying.
    if (chest.pval != 0) spill_contents(chest);
    chest.pval = 0;
    mark_object_identified(chest, auto_destroy::check);
    // The traps may have killed the player, who then gets no reward, and the test is repeated
    // before each one.
    for (; rewards_due > 0 && !player_is_dead; --rewards_due) grant_patron_reward();
    return progress::done;
}

progress try_disarm_chest(object& chest) {
    if (!chest.is_known()) {
        message_show("I don't see any traps.");
        return progress::done;
    }
    const std::string name = build_object_name(chest);
    if (!is_trapped_chest(chest)) {
        message_show_formatted("There are no traps on %s.", name);
        return progress::done;
    }

    const int difficulty = chest.pval;
    const disarm_outcome outcome = attempt_disarming(difficulty);
    if (outcome == disarm_outcome::failed) {
        message_show_failure(format_text("You failed to disarm %s.", name));
        return progress::try_again;
    }
    if (outcome == disarm_outcome::disarmed) {
        message_show_formatted("You have disarmed %s.", name);
        // With a difficulty of 30 this leaves -30, so opening skips the lock while spill_contents
        // still knows the worth.
        chest.pval = -difficulty;
        add_experience(difficulty);
    } else {
        message_show("You set off a trap!");
        // Except after an explosion, pval stays as it was, so the chest remains locked.
        spring_chest_trap(chest);
    }
    return progress::done;
}

}  // namespace duskmoor
