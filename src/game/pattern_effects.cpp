/*
 * Applies the effect of the Pattern grid under the player, chosen by its terrain feature.
 * feel_the_pattern first gives a wounded Nephilim a chance to bleed, which may kill the player or
 * change the grid, so it checks for death and reads the feature again before choosing. Healing and
 * bleeding alter the terrain and so change what later steps find there. A level teleport only
 * records the new depth and sets leaving_level; the move itself is left to the code that runs
 * levels.
 */
#include "game/pattern_effects.h"

#include <algorithm>

#include "base/messages.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "game/body_upkeep.h"
#include "magic/effects/boons.h"
#include "magic/effects/recovery.h"
#include "magic/stat_changes.h"
#include "magic/teleport.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level_change.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

void suffer_corrupted_pattern() { harm_unless_invulnerable(200, "walking the corrupted Pattern"); }

/// The blood of a Nephilim spoils the Pattern.
void bleed_on_pattern() {
    if (feature_at(player_position()) == terrain::pattern_corrupted) return suffer_corrupted_pattern();

    message_show("You bleed on the Pattern!");
    message_show("Something terrible happens!");
    // Ten eight-sided dice give 10 to 80 harm, 45 on average.
    harm_unless_invulnerable(dice{10, 8}.roll(), "corrupting the Pattern");

    // The count is of attempts, not of spoiled grids: a spot that is not found, lies off the
    // Pattern or was already hit uses one up for nothing.
    for (int drops = random_between(36, 80); drops > 0; --drops) {
        const std::optional<position> at = random_spot_near(player_position(), 4);
        if (at && is_pattern(feature_at(*at))) grid_set_feature(*at, terrain::pattern_corrupted);
    }
    // The player's own grid is spoiled whatever the random spots hit. A survivor therefore meets
    // the pattern_corrupted case of feel_the_pattern in the same step and takes its 200 harm too.
    grid_set_feature(player_position(), terrain::pattern_corrupted);
}

void be_made_whole() {
    end_timed(timed::poisoned, timed::hallucinating, timed::stunned, timed::cut, timed::blind,
              timed::terrified);
    restore_all_stats();
    restore_experience();
    change_hit_points_with_message(1000);

    // Turning the grid into pattern_end_used makes the cure work once, since that feature has no
    // effect.
    grid_set_feature(player_position(), terrain::pattern_end_used);
    message_show("This section of the Pattern looks less powerful.");
}

/// The Pattern leads neither past a guardian nor deeper than the player has been.
int deepest_destination() {
    int limit = std::min(99, player.max_depth);
    for (const quest& task : quest_table) {
        // An entry is passed over only if its level is 0 and its kills are complete. With a
        // max_depth of 45 and a quest at level 30, the limit becomes 30.
        if (task.level != 0 || task.killed < task.to_kill) limit = std::min(limit, task.level);
    }
    return limit;
}

void teleport_to_chosen_level() {
    constexpr int longest_answer = 10;

    const int limit = deepest_destination();
    const std::optional<std::string> answer = prompt_text(format_text("Teleport to level (0-%d): ", limit),
                                                          format_text("%d", current_depth), longest_answer);
    if (!answer) return;

    // The upper limit is applied last so that it always wins: with a limit of 30, an answer of 50
    // becomes 30.
    const int depth = std::min(std::max(leading_number(*answer), 1), limit);
    message_show_formatted("You teleport to dungeon level %d.", depth);
    // Done while current_depth still names the level being left.
    autosave_on_level_change();
    current_depth = depth;
    leaving_level = true;
}

void offer_teleport() {
    // Backing out of the depth prompt ends the offer; the normal teleport is proposed only after a
    // no to this question.
    if (ask_yes_no("Teleport level? ")) {
        teleport_to_chosen_level();
    } else if (ask_yes_no("Normal teleport? ")) {
        teleport_player_by_distance(200);
    }
}

void suffer_walking_the_pattern() {
    // Nephilim escape the harm half the time; everyone else loses 1 to 3 points in each world
    // step.
    if (player.is(race_id::nephilim) && one_in(2)) return;
    harm_unless_invulnerable(randint(3), "walking the Pattern");
}

}  // namespace

void feel_the_pattern() {
    if (!is_pattern(feature_at(player_position()))) return;

    if (player.is(race_id::nephilim) && player.is(timed::cut) && one_in(10)) bleed_on_pattern();
    if (player_is_dead) return;

    switch (feature_at(player_position())) {
        case terrain::pattern_end: return be_made_whole();
        case terrain::pattern_end_used: return;
        case terrain::pattern_teleport: return offer_teleport();
        case terrain::pattern_corrupted: return suffer_corrupted_pattern();
        default: return suffer_walking_the_pattern();
    }
}

}  // namespace duskmoor
