/*
 * Turns the player's open, close, disarm, bash, tunnel, alter and jam commands into an action on a
 * neighbouring grid. All but jamming run through repeat_in_direction, which obtains a direction
 * and calls one of the "toward" functions. Those check the terrain, deal with a monster in the way
 * and pass the work on to the code for doors, chests, traps or digging. The progress that comes
 * back decides whether the command may repeat, and action_cost carries the price of the turn.
 */
#include "commands/dungeon_commands.h"

#include "base/messages.h"
#include "base/options.h"
#include "commands/chests.h"
#include "commands/digging.h"
#include "commands/doors.h"
#include "commands/melee.h"
#include "commands/repetition.h"
#include "commands/traps.h"
#include "monsters/monster_list.h"
#include "objects/inventory.h"
#include "objects/item_ref.h"
#include "player/targeting.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

/// How many things at a grid a command could be meant for.
using target_counter = int (*)(position grid);

int things_to_open(position grid) {
    const object* const chest = first_chest_at(grid);
    // Two truth values are added, so a shut door and a filled chest on one grid count as 2 and the
    // player is still asked. A door counts only once it is remembered, and an emptied chest not at
    // all.
    return (is_remembered(grid) && is_closed_door(feature_at(grid))) + (chest && chest->pval != 0);
}

int things_to_close(position grid) { return is_remembered(grid) && feature_at(grid) == terrain::open_door; }

int things_to_disarm(position grid) {
    const object* const chest = first_chest_at(grid);
    // Hidden traps and chests not yet known are left out, so the shortcut can't give them away.
    return (is_remembered(grid) && is_known_trap(feature_at(grid))) +
           (chest && chest->is_known() && is_trapped_chest(*chest));
}

/// Spares the player the question for a direction when only one thing within reach can be meant.
void choose_obvious_direction(target_counter count_at) {
    int total = 0;
    direction found = direction::none;
    for (const direction way : enum_values<direction, 9>(direction::south_west)) {
        const int count = count_at(step(player_position(), way));
        total += count;
        if (count > 0) found = way;
    }
    // With no candidate, or with several, stored_direction keeps its value. The test is on things
    // rather than grids, so one grid holding two things does not qualify.
    if (total == 1) stored_direction = found;
}

position grid_toward(direction way) { return step(player_position(), way); }

/// Asks for a direction and acts on it, as often as the command's count and the action allow.
void repeat_in_direction(progress (*act)(direction way)) {
    start_repetition();
    const std::optional<direction> way = ask_repeatable_direction();
    // A cancelled question ends the repetition just as a finished action does; try_again leaves it
    // running.
    if (!way || act(*way) == progress::done) interrupt_activity();
}

progress refuse(std::string_view reason) {
    message_show(reason);
    return progress::done;
}

/// Strikes at whatever monster stands on the grid. `hesitation` is the cost should the blow be held back.
bool monster_intervenes(position grid, int hesitation = half_turn_cost) {
    if (!monster_at(grid)) return false;
    // Set before the attack, so that it stands as the price only when the blow itself sets none.
    action_cost = hesitation;
    message_show("There is a monster in the way!");
    attack_monster_at(grid);
    return true;
}

progress open_toward(direction way) {
    const position grid = grid_toward(way);
    // A chest takes precedence over a door: if the grid has one, the door is not tried, even when
    // the chest is empty.
    object* const chest = first_chest_at(grid);
    if (!chest && !is_closed_door(feature_at(grid))) return refuse("You see nothing there to open.");
    if (monster_intervenes(grid)) return progress::done;

    // Charged after the refusals and the monster check. Neither try_open_door nor this function's
    // refusal sets a cost, so the turn has to be paid for here.
    action_cost = full_turn_cost;
    return chest ? try_open_chest(*chest) : try_open_door(grid);
}

progress close_toward(direction way) {
    const position grid = grid_toward(way);
    if (!is_open_doorway(feature_at(grid))) return refuse("You see nothing there to close.");
    if (monster_intervenes(grid)) return progress::done;

    action_cost = full_turn_cost;
    close_door(grid);
    return progress::done;
}

progress disarm_toward(direction way) {
    const position grid = grid_toward(way);
    object* const chest = first_chest_at(grid);
    if (!chest && !is_known_trap(feature_at(grid))) return refuse("You see nothing there to disarm.");
    // Unlike the other commands, a blow held back here costs no time.
    if (monster_intervenes(grid, 0)) return progress::done;

    action_cost = full_turn_cost;
    return chest ? try_disarm_chest(*chest) : disarm_floor_trap(way);
}

progress bash_toward(direction way) {
    const position grid = grid_toward(way);
    if (!is_closed_door(feature_at(grid))) return refuse("You see nothing there to bash.");
    // The bash takes the direction rather than the grid because it may carry the player through
    // the doorway. It charges its own turn.
    return monster_intervenes(grid) ? progress::done : try_bash_door(way);
}

progress tunnel_toward(direction way) {
    const position grid = grid_toward(way);
    if (is_closed_door(feature_at(grid))) return refuse("You cannot tunnel through doors.");
    if (grid_is_open(grid)) return refuse("You cannot tunnel through air.");
    return monster_intervenes(grid) ? progress::done : dig_one_turn(grid);
}

progress alter_toward(direction way) {
    const position grid = grid_toward(way);
    // Set ahead of every test, so even striking at empty air uses up a turn, whereas the other
    // commands refuse at no cost.
    action_cost = full_turn_cost;
    if (monster_at(grid)) {
        attack_monster_at(grid);
        return progress::done;
    }

    const terrain what = feature_at(grid);
    if (is_known_trap(what)) return disarm_floor_trap(way);
    // Stuck doors must be tested before closed ones: try_open_door would merely report that the
    // door is stuck and stop.
    if (is_stuck_door(what)) return try_bash_door(way);
    if (is_closed_door(what)) return try_open_door(grid);
    // Water is named separately so that it goes to the digging code even if it counts as open
    // ground.
    if (!is_open(what) || what == terrain::water) return dig_one_turn(grid);
    return refuse("You attack the empty air.");
}

std::optional<slot> find_spikes() {
    for (const object& item : pack_items()) {
        if (item.is(object_type::spike)) return slot_of(item);
    }
    return std::nullopt;
}

}  // namespace

void open_command() {
    if (options.easy_open) choose_obvious_direction(things_to_open);
    repeat_in_direction(open_toward);
}

void close_door_command() {
    // The easy_open option governs closing as well as opening.
    if (options.easy_open) choose_obvious_direction(things_to_close);
    repeat_in_direction(close_toward);
}

void disarm_command() {
    if (options.easy_disarm) choose_obvious_direction(things_to_disarm);
    repeat_in_direction(disarm_toward);
}

void bash_command() { repeat_in_direction(bash_toward); }

void tunnel_command() { repeat_in_direction(tunnel_toward); }

void alter_grid_command() { repeat_in_direction(alter_toward); }

void jam_door_command() {
    // Jamming asks for a direction without start_repetition and acts once.
    const std::optional<direction> way = ask_repeatable_direction();
    if (!way) return;
    const position grid = grid_toward(*way);
    if (!is_closed_door(feature_at(grid))) return message_show("You see nothing there to spike.");
    const std::optional<slot> spikes = find_spikes();
    if (!spikes) return message_show("You have no spikes!");
    // An attack ends the command, so the slot found above is not used after a fight. The spike is
    // spent only once the door has been wedged.
    if (monster_intervenes(grid)) return;

    action_cost = full_turn_cost;
    message_show("You jam the door with a spike.");
    wedge_door(grid);
    use_up_item(*spikes);
}

}  // namespace duskmoor
