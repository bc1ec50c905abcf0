#include "commands/running.h"

#include <algorithm>
#include <array>

#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "commands/step.h"
#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "player/targeting.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/map_memory.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr int longest_run = 1000;

/// Counter-clockwise on the map.
constexpr std::array run_direction_cycle{
    direction::south_west, direction::south, direction::south_east, direction::east,
    direction::north_east, direction::north, direction::north_west, direction::west,
};

/// The two sides of the runner, as the sign of a turn toward them.
constexpr int left = 1;
constexpr int right = -1;

struct run_record {
    direction heading = direction::none;  ///< Of the next step.
    direction outlook = direction::none;  ///< From which the grids ahead are examined.
    bool open_area = true;                ///< Otherwise the run follows a corridor.
    bool wall_left = false;               ///< A wall has been seen on that side, so a gap in it is news.
    bool wall_right = false;

    bool& wall_on(int side) { return side > 0 ? wall_left : wall_right; }
};

run_record run_state;

/// The direction so many eighths of a turn to the left; to the right when negative.
direction turned(direction way, int eighths) {
    constexpr int full_turn = run_direction_cycle.size();
    const auto index = std::ranges::find(run_direction_cycle, way) - run_direction_cycle.begin();
    return run_direction_cycle[(index + eighths + full_turn) % full_turn];
}

bool is_diagonal(direction way) { return keypad_dy[way] != 0 && keypad_dx[way] != 0; }

/// How far to each side a step brings new grids next to the player, in eighths of a turn.
int fan_width(direction way) { return is_diagonal(way) ? 2 : 1; }

bool run_grid_is_known_wall(direction way, position from) {
    const position grid = step(from, way);
    return inside_level(grid) && is_remembered(grid) && !grid_is_open(grid);
}

bool run_grid_is_unseen(direction way, position from) {
    const position grid = step(from, way);
    if (!inside_level(grid)) return true;
    return !is_remembered(grid) && (!grid_is_open(grid) || !grid_visible_to_player(grid));
}

enum class side_wall { none, beside_player, beside_next_grid };

side_wall find_side_wall(direction way, int side) {
    const direction aside = turned(way, side);
    if (run_grid_is_known_wall(aside, player_position())) return side_wall::beside_player;
    if (run_grid_is_known_wall(aside, step(player_position(), way))) return side_wall::beside_next_grid;
    return side_wall::none;
}

void begin_run(direction way) {
    const side_wall on_left = find_side_wall(way, left);
    const side_wall on_right = find_side_wall(way, right);
    run_state = {.heading = way,
                 .outlook = way,
                 .open_area = on_left == side_wall::none || on_right == side_wall::none,
                 .wall_left = on_left != side_wall::none,
                 .wall_right = on_right != side_wall::none};
    if (run_state.open_area || on_left == on_right) return;

    // The run enters a corridor askew, and must look along it rather than along the first step.
    const int near_side = on_left == side_wall::beside_player ? left : right;
    if (is_diagonal(way)) {
        run_state.outlook = turned(way, near_side);
    } else if (run_grid_is_known_wall(way, step(player_position(), way))) {
        run_state.outlook = turned(way, -2 * near_side);
    }
}

bool terrain_is_dull(terrain what) {
    if (is_open_doorway(what)) return options.find_ignore_doors;
    if (is_stairs(what)) return options.find_ignore_stairs;
    if (is_one_of(what, terrain::magma_treasure, terrain::quartz_treasure)) return false;
    return is_one_of(what, terrain::floor, terrain::hidden_trap, terrain::secret_door) || is_rock(what) ||
           is_vegetation(what);
}

bool catches_the_eye(position grid) {
    const monster* const creature = monster_at(grid);
    if (creature && creature->visible) return true;
    for (const object& item : objects_at(grid)) {
        if (item.seen) return true;
    }
    return is_remembered(grid) && !terrain_is_dull(feature_at(grid));
}

bool something_new_ahead() {
    const int width = fan_width(run_state.outlook);
    for (int turn = -width; turn <= width; ++turn) {
        if (catches_the_eye(step(player_position(), turned(run_state.outlook, turn)))) return true;
    }
    return false;
}

bool wall_at_turn(int turn) {
    return run_grid_is_known_wall(turned(run_state.outlook, turn), player_position());
}

/// In the open a run goes straight on, until the wall beside it ends or one closes in from the other side.
bool open_area_goes_on() {
    const int width = fan_width(run_state.outlook);
    for (int turn = -width; turn <= width; ++turn) {
        if (turn != 0 && wall_at_turn(turn)) run_state.wall_on(turn) = true;
    }
    for (int turn = -width; turn <= width; ++turn) {
        if (turn != 0 && run_state.wall_on(wall_at_turn(turn) ? -turn : turn)) return false;
    }
    return true;
}

void steer(direction heading, direction outlook) {
    run_state.heading = heading;
    run_state.outlook = outlook;
}

/// Chooses between two touching ways on, one straight and one diagonal. `far_side` leads from the straight
/// one to the grid that would make the corner a junction.
bool take_corner(direction straight, direction diagonal, direction far_side) {
    const position corner = step(player_position(), straight);
    const bool closed = run_grid_is_known_wall(straight, corner) && run_grid_is_known_wall(far_side, corner);
    if (closed && options.find_cut) {
        steer(diagonal, diagonal);
        return true;
    }

    const bool unexplored = run_grid_is_unseen(straight, corner) && run_grid_is_unseen(diagonal, corner);
    steer(straight, diagonal);
    return closed || (options.find_examine && (!options.find_cut || unexplored));
}

/// Steers along a corridor; false at a dead end or a junction.
bool corridor_goes_on() {
    const int width = fan_width(run_state.outlook);
    int openings = 0;
    int first_turn = 0;
    for (int turn = -width; turn <= width; ++turn) {
        if (wall_at_turn(turn)) continue;
        if (++openings == 1) first_turn = turn;
        if (turn > first_turn + 1) return false;
    }
    if (openings == 0) return false;

    const direction first = turned(run_state.outlook, first_turn);
    if (openings == 1) {
        steer(first, first);
        return true;
    }
    const direction second = turned(first, left);
    return is_diagonal(second) ? take_corner(first, second, turned(first, right))
                               : take_corner(second, first, turned(second, left));
}

bool run_goes_on() {
    if (something_new_ahead()) return false;
    if (!(run_state.open_area ? open_area_goes_on() : corridor_goes_on())) return false;
    return !run_grid_is_known_wall(run_state.heading, player_position());
}

}  // namespace

void run_command() {
    if (player.is(timed::confused)) return message_show("You are too confused!");
    const std::optional<direction> way = ask_repeatable_direction();
    if (!way) return;

    run_counter = cmd_count > 0 ? cmd_count : longest_run;
    advance_run(way);
}

void forget_run() { run_state = {}; }

void advance_run(std::optional<direction> start) {
    if (start) {
        if (run_grid_is_known_wall(*start, player_position())) {
            message_show("You cannot run in that direction.");
            return interrupt_activity();
        }
        request(UPDATE_LIGHT_RADIUS);
        begin_run(*start);
    } else if (!run_goes_on()) {
        return interrupt_activity();
    }

    run_counter = std::max(run_counter - 1, 0);
    if (run_counter == 0) return;
    action_cost = energy_cost(player.speed);
    step_player(run_state.heading);
}

}  // namespace duskmoor
