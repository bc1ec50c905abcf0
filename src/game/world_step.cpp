/*
 * Runs one tick of the slow clock by calling a fixed list of stages in order, from autosaving to
 * recall. The stages take no arguments and work on shared state such as `game_turn` and `player`.
 * Recall does not build a level itself: it sets the new depth and raises `leaving_level`.
 */
#include "game/world_step.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "game/body_upkeep.h"
#include "game/gear_upkeep.h"
#include "game/seasons.h"
#include "monsters/monster_list.h"
#include "monsters/population.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

void autosave_when_due() {
    const int period = options.autosave_period * turns_per_world_step;
    // The test for zero must come before the remainder, which would otherwise divide by zero. An
    // `autosave_period` of 5 saves every 50 game turns.
    if (options.autosave_t && period != 0 && game_turn % period == 0) autosave_game();
}

void let_monster_wander_in() {
    if (one_in(160)) create_random_monster_away(max_sight + 5, false);
}

void regenerate_monsters() {
    if (!every_tenth_world_step()) return;

    for (monster& creature : live_monsters()) {
        if (creature.hp >= creature.max_hp) continue;
        // A hundredth of the maximum, but at least 1 so that weak monsters heal too: 250 gives 2,
        // or 4 with REGENERATE, and 30 gives 1 or 2.
        int gain = std::max(creature.max_hp / 100, 1);
        if (race_of(creature).has(race_flag::REGENERATE)) gain *= 2;
        creature.hp = std::min(creature.hp + gain, creature.max_hp);
        if (index_of(creature) == health_tracked_monster) request(REDRAW_HEALTH);
    }
}

void count_down_recall() {
    // Zero means that no recall is pending. Otherwise the count drops by one, and only the step
    // that takes it from 1 to 0 goes on.
    if (player.recall_countdown == 0 || --player.recall_countdown != 0) return;

    interrupt_activity();
    message_show(in_town() ? "You feel yourself yanked downwards!" : "You feel yourself yanked upwards!");
    autosave_on_level_change();
    if (in_town()) {
        current_depth = std::max(player.max_depth, 1);
    } else {
        current_depth = town_depth;
        arrival_mode = arrival::random_spot;
    }
    leaving_level = true;
    sound_request(sound::teleport_level);
}

constexpr void (*stages[])() = {
    autosave_when_due,       keep_feast_days,
    change_town_with_time,   let_monster_wander_in,
    regenerate_monsters,     wear_and_mend_body,
    run_down_timed_effects,  burn_light_fuel,
    suffer_experience_drain, stir_equipment_and_corruptions,
    recharge_pack_rods,      sense_carried_items,
    recharge_floor_rods,     count_down_recall,
};

}  // namespace

bool every_tenth_world_step() { return game_turn % (10 * turns_per_world_step) == 0; }

void run_world_step() {
    request(REDRAW_CALENDAR);
    for (const auto stage : stages) {
        stage();
        // Tested after each stage, so that no later stage works on a dead player.
        if (player_is_dead) return;
    }
}

}  // namespace duskmoor
