/*
 * Opens, closes, bashes and wedges doors, whose whole state, lock or jam strength included, is
 * held in the terrain of their grid. Opening, closing and a successful bash go through swing_door,
 * which changes the terrain and asks for view, light and monsters to be updated. Opening and
 * closing leave the cost of the turn to the caller, while bashing sets it itself.
 */
#include "commands/doors.h"

#include <algorithm>

#include "base/messages.h"
#include "base/random/chance.h"
#include "commands/handicaps.h"
#include "commands/step.h"
#include "player/experience.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// A lock of strength 3 gives pick_lock a difficulty of 12.
constexpr int difficulty_per_lock_level = 4;

void swing_door(position grid, terrain door, sound noise) {
    grid_set_feature(grid, door);
    request(UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTERS);
    sound_request(noise);
}

}  // namespace

progress try_open_door(position grid) {
    const terrain door = feature_at(grid);
    // A stuck door ends the repetition, since trying the handle again can't free it; a failed lock
    // pick returns try_again instead.
    if (is_stuck_door(door)) {
        message_show("The door appears to be stuck.");
        return progress::done;
    }

    const bool locked = is_locked_door(door);
    if (locked && !pick_lock(difficulty_per_lock_level * door_strength(door))) return progress::try_again;
    swing_door(grid, terrain::open_door, sound::open_door);
    if (locked) add_experience(1);
    return progress::done;
}

void close_door(position grid) {
    if (feature_at(grid) == terrain::broken_door) return message_show("The door appears to be broken.");
    swing_door(grid, terrain::closed_door, sound::close_door);
}

progress try_bash_door(direction way) {
    const position grid = step(player_position(), way);
    action_cost = full_turn_cost;
    message_show("You smash into the door!");

    // Each level of strength takes 10 points off: a table value of 40 against strength 3 leaves
    // 10%. The floor of 1% below keeps even the strongest door breakable.
    const int chance = str_blow_table.of(stat_id::strength) - 10 * door_strength(feature_at(grid));
    if (percent_chance(std::max(chance, 1))) {
        message_show("The door crashes open!");
        swing_door(grid, percent_chance(50) ? terrain::broken_door : terrain::open_door, sound::open_door);
        step_player(way);
        return progress::done;
    }
    // Reached only after a failed bash. Keeping balance allows another try, while losing it
    // paralyzes the player and ends the repetition.
    if (percent_chance(dex_safety_table.of(stat_id::dexterity) + player.level)) {
        message_show("The door holds firm.");
        return progress::try_again;
    }
    message_show("You are off-balance.");
    extend_timed(timed::paralyzed, random_between(2, 3));
    return progress::done;
}

void wedge_door(position grid) {
    // A reference into the map, so the assignment below changes the grid itself. Strength is read
    // before it is overwritten, and at max_door_strength a further wedge leaves it unchanged.
    terrain& door = cell_at(grid).feature;
    door = jammed_door(std::min(door_strength(door) + 1, max_door_strength));
}

}  // namespace duskmoor
