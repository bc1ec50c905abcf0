/*
 * Carries out one step of the player and whatever it runs into. `step_player` deals in turn with a
 * monster, a known trap, impassable terrain and the Pattern, and each of these can end the step
 * before anyone moves. If none does, `move_player_to` changes the position and `arrive` handles
 * what lies on the new grid. `action_cost` is shared with the caller: a step that comes to nothing
 * may set it back to 0.
 */
#include "commands/step.h"

#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "commands/doors.h"
#include "commands/handicaps.h"
#include "commands/melee.h"
#include "commands/monster_reactions.h"
#include "commands/pattern.h"
#include "commands/searching.h"
#include "commands/traps.h"
#include "commands/underfoot.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/relocation.h"
#include "objects/object_list.h"
#include "objects/squelch.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr char enter_store_key = '_';

/// How often the black blade will not let its wielder pass a friend in peace.
constexpr odds black_blade_strikes{334, 1000};

bool passes_through_wall(position grid) {
    return player.is_any(timed::incorporeal, race_id::spectre) && !is_permanent_wall(feature_at(grid));
}

/// A step that the player should have known better than to try takes no time, unless it was a blunder.
void refund_step() {
    if (!player_is_unsteady()) action_cost = 0;
}

void remember_obstacle(position grid) {
    cell_at(grid).set(grid_flag::remembered);
    grid_redraw(grid);
}

// Torchlight counts as knowledge just while the player can see; a remembered grid counts even for
// a blind one.
bool player_knows_grid(position grid) {
    const grid_cell& cell = cell_at(grid);
    return cell.has(grid_flag::remembered) || (cell.has(grid_flag::torch_lit) && !player.is(timed::blind));
}

std::string_view groping_message(terrain obstacle) {
    if (obstacle == terrain::rubble) return "You feel some rubble blocking your way.";
    if (obstacle == terrain::tree) return "You feel a tree blocking your way.";
    if (obstacle == terrain::water) return "Your way seems to be blocked by water.";
    if (is_closed_door(obstacle)) return "You feel a closed door blocking your way.";
    return "You feel a wall blocking your way.";
}

// An unknown obstacle costs the turn and is remembered, so a second bump into the same wall takes
// the branch for known grids and is refunded if the player is steady.
void bump_into(position grid) {
    interrupt_activity();
    const terrain obstacle = feature_at(grid);
    if (!player_knows_grid(grid)) {
        message_show(groping_message(obstacle));
        remember_obstacle(grid);
    } else if (is_closed_door(obstacle)) {
        // The door code takes over here, without the bump sound below.
        try_open_door(grid);
        return;
    } else if (is_one_of(obstacle, terrain::tree, terrain::water)) {
        message_show(obstacle == terrain::tree ? "There is a tree blocking your way." : "You cannot swim.");
        remember_obstacle(grid);
    } else {
        message_show(obstacle == terrain::rubble ? "There is rubble blocking your way."
                                                 : "There is a wall blocking your way.");
        refund_step();
    }
    sound_request(sound::bump);
}

/// The monster that a step onto a grid runs into. One that lurks unseen in a wall is only a wall.
monster* monster_in_the_way(position grid) {
    monster* const creature = monster_at(grid);
    const bool hidden_in_wall =
        creature && !creature->visible && !grid_is_open(grid) && !grid_passable_for_player(grid);
    return hidden_in_wall ? nullptr : creature;
}

/// Deals with the monster in the way, and tells whether it will change places with the player.
bool monster_gives_way(monster& creature) {
    const position grid = creature.at();
    const bool would_pass = player_recognises_friend(creature) &&
                            pattern_step_allowed(player_position(), grid) &&
                            (grid_is_open(grid) || passes_through_wall(grid));
    // A monster that is no recognised friend, or that cannot be passed, is attacked. The blade's
    // roll, about one in three, is made just for a friend who could otherwise pass.
    if (!would_pass || (wields_black_blade() && black_blade_strikes.come_up())) {
        attack_monster_at(grid);
        return false;
    }

    creature.sleep = 0;
    focus_on_monster(creature);
    // The swap would put the monster on the player's grid. When that grid is not open, such as a
    // wall the player is passing through, the monster must be able to pass walls too.
    if (!grid_is_open(player_position()) && !race_of(creature).has(race_flag::PASS_WALL)) {
        message_show_formatted("%^s is in your way!", compose_monster_name(creature));
        action_cost = 0;
        return false;
    }
    return true;
}

void meet_trap_underfoot() {
    // `hidden_trap` has no row in the trap table, so it must be turned into a real kind first, or
    // `trigger_trap_under_player` would find nothing to spring.
    if (feature_at(player_position()) == terrain::hidden_trap) {
        message_show("You found a trap!");
        reveal_trap_type(player_position());
    }
    trigger_trap_under_player();
}

void arrive(bool pick_up) {
    search_in_passing();
    for (object& item : objects_at(player_position())) squelch_check(item);
    handle_objects_underfoot(pick_up);
    enter_shop_underfoot();
    // The trap comes last, so objects are dealt with before a trap door or teleport rune can take
    // the player away. The terrain is read afresh, since the search may just have revealed the
    // trap.
    if (is_any_trap(feature_at(player_position()))) meet_trap_underfoot();
}

}  // namespace

bool grid_passable_for_player(position grid) {
    if (passes_through_wall(grid)) return true;
    const terrain ground = feature_at(grid);
    if (ground == terrain::water) return player.has(object_flag::FEATHER);
    return is_open(ground) || ground == terrain::bush;
}

void move_player_to(position grid) {
    const position origin = player_position();
    set_player_position(grid);
    grid_redraw(origin);
    grid_redraw(grid);
    keep_player_on_panel();
    request(UPDATE_VIEW, UPDATE_LIGHT, UPDATE_FLOW, UPDATE_MONSTER_DISTANCES, WINDOW_OVERHEAD);
}

void step_player(direction way, gait manner) {
    const position target = step(player_position(), way);
    const bool jumping = manner == gait::jump;

    monster* const companion = monster_in_the_way(target);
    if (companion && !monster_gives_way(*companion)) return;

    // True for a walk with `easy_disarm` on or a jump with it off. `disarm_floor_trap` relies on
    // this: it calls back with the other gait, which fails this test, so the two do not call each
    // other without end.
    if (jumping != options.easy_disarm && is_known_trap(feature_at(target))) {
        disarm_floor_trap(way);
        return;
    }
    if (!grid_passable_for_player(target)) return bump_into(target);

    if (companion) {
        // It would not have given way, had the Pattern forbidden the step.
        message_show_formatted("You push past %s.", compose_monster_name(*companion));
        // The monster moves first, while `player_position()` still names the grid being left.
        // After `move_player_to` it would name the monster's own grid.
        move_monster_to(*companion, player_position());
    } else if (!pattern_step_allowed(player_position(), target)) {
        refund_step();
        interrupt_activity();
        return;
    }
    move_player_to(target);
    arrive(jumping != options.always_pickup);
}

void enter_shop_underfoot() {
    if (!is_shop_entrance(feature_at(player_position()))) return;
    interrupt_activity();
    cmd_queued = enter_store_key;
}

}  // namespace duskmoor
