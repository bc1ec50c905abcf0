/*
 * Joins the rooms of a level with tunnels and puts doors where they meet. connect_rooms shuffles
 * the centres and digs from each one to the one before it, which closes a ring. Each tunnel walks
 * towards its target and only lists what it would dig, then digs it before the next is traced, so
 * later tunnels can run into earlier ones. Spots where a tunnel meets a passage are gathered in
 * one list for all tunnels and get their doors at the end.
 */
#include "world/generation/tunnels.h"

#include <utility>

#include "base/random/chance.h"
#include "world/generation/carving.h"
#include "world/geometry.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr int max_tunnel_steps = 2001;

// What does not fit in these is left undug, or gets no door.
constexpr int max_tunnel_grids = 900;
constexpr int max_wall_piercings = 500;
constexpr int max_door_spots = 200;

void note_grid(std::vector<position>& list, int capacity, position at) {
    if (std::ssize(list) < capacity) list.push_back(at);
}

// Out of 1000: 300 open, 100 broken, 200 secret, 300 closed, 99 locked and 1 stuck.
void random_door_kind_at(position at) {
    const int roll = random_below(1000);
    if (roll < 300) return carve(at, terrain::open_door);
    if (roll < 400) return carve(at, terrain::broken_door);
    if (roll < 600) return carve(at, terrain::secret_door);
    if (roll < 900) return carve(at, terrain::closed_door);
    carve(at, roll < 999 ? random_locked_door() : random_stuck_door());
}

/// A straight step that leads nearer to `to`.
position dir_toward(position from, position to) {
    position way = step_toward(from, to) - from;
    // Tunnels do not move diagonally, so a diagonal step loses one of its two parts at random.
    if (way.y != 0 && way.x != 0) (percent_chance(50) ? way.y : way.x) = 0;
    return way;
}

bool stops_tunnels(terrain what) {
    return is_one_of(what, terrain::level_border, terrain::permanent_wall, terrain::solid_granite);
}

/// One tunnel. It is traced first and dug afterwards, so that it never takes itself for a passage.
class tunnel {
public:
    tunnel(position start, position target, std::vector<position>& door_spots)
        : start_(start),
          target_(target),
          at_(start),
          way_(dir_toward(start, target)),
          door_spots_(door_spots) {}

    void trace() {
        // A step that advance() refuses still counts, so a tunnel that cannot get through ends
        // too. What it has traced by then is dug all the same.
        for (int steps = 0; steps < max_tunnel_steps && at_ != target_ && !ended_; ++steps) {
            if (percent_chance(30)) aim();
            while (!fully_inside_level(at_ + way_)) aim();
            advance(at_ + way_);
        }
    }

    void dig() const {
        for (position at : tunnel_grids_) carve(at, terrain::floor);
        for (position at : wall_piercings_) {
            // The wall was turned to solid granite during the trace, so it must be opened here
            // even when no door follows.
            carve(at, terrain::floor);
            if (percent_chance(25)) random_door_kind_at(at);
        }
    }

private:
    void aim() {
        way_ = dir_toward(at_, target_);
        // The odd random turn lets a tunnel get around an obstacle that lies straight between it
        // and its target.
        if (percent_chance(10)) way_ = random_cardinal_dir();
    }

    void advance(position next) {
        const grid_cell& cell = cell_at(next);
        // Returning here leaves at_ where it was; the step is only taken further down.
        if (stops_tunnels(cell.feature)) return;
        if (cell.feature == terrain::outer_wall) return pierce_wall(next);

        at_ = next;
        // Nothing is dug inside a room, so its inner walls are crossed without being opened.
        if (cell.has(grid_flag::room)) return;
        // Relies on the order of the terrain values: outside a room, whatever comes before granite
        // counts as an existing passage.
        if (cell.feature < terrain::granite) return join_passage();
        note_grid(tunnel_grids_, max_tunnel_grids, at_);
        in_passage_ = false;
    }

    void pierce_wall(position wall) {
        // The grid behind the wall, in the same direction. If that is outer wall too, the tunnel
        // would be running along a wall or into a corner, so it stays put.
        const terrain beyond = feature_at(wall + way_);
        if (stops_tunnels(beyond) || beyond == terrain::outer_wall) return;

        note_grid(wall_piercings_, max_wall_piercings, wall);
        // No second entrance may open right beside this one.
        for (position at : grids_in(rectangle::around(wall, 1))) {
            // Done at once, not left to dig(), so it binds this tunnel and all later ones. The
            // pierced wall hardens as well until dig() opens it.
            if (feature_at(at) == terrain::outer_wall) carve(at, terrain::solid_granite);
        }
        at_ = wall;
    }

    void join_passage() {
        // Only the first grid of a stretch of passage is noted; the flag is cleared when the
        // tunnel is back in rock that needs digging.
        if (!std::exchange(in_passage_, true)) note_grid(door_spots_, max_door_spots, at_);
        // Decided at each passage grid: an 85 percent chance to end, but not within 10 rows and
        // columns of the start, so that a tunnel gets away from its own room first.
        ended_ = !percent_chance(15) && !rectangle::around(start_, 10).contains(at_);
    }

    position start_;
    position target_;
    position at_;
    position way_;
    bool in_passage_ = false;
    bool ended_ = false;
    std::vector<position> tunnel_grids_;
    std::vector<position> wall_piercings_;
    std::vector<position>& door_spots_;
};

bool is_corridor_floor(position at) {
    return feature_at(at) == terrain::floor && !cell_at(at).has(grid_flag::room);
}

bool has_walls_on_both_sides(position at, position side) {
    // Relies on the order of the terrain values too: magma and whatever follows it count as wall.
    return feature_at(at + side) >= terrain::magma && feature_at(at - side) >= terrain::magma;
}

void door_at_tunnel_spot(position at) {
    if (!fully_inside_level(at) || feature_at(at) > terrain::rubble || cell_at(at).has(grid_flag::room))
        return;
    // Two corridor neighbours mean that the corridor goes on past this grid, so a door here would
    // not stand at a dead end.
    if (!percent_chance(90) || count_cardinal_neighbours(at, is_corridor_floor) < 2) return;
    // Walls above and below, or left and right, so that nobody can walk around the door.
    if (has_walls_on_both_sides(at, {1, 0}) || has_walls_on_both_sides(at, {0, 1})) random_door_kind_at(at);
}

}  // namespace

// Takes a copy, because the order is shuffled here.
void connect_rooms(std::vector<position> centres) {
    const int count = static_cast<int>(centres.size());
    for (int swaps = 0; swaps < count; ++swaps) {
        position& one = random_element(centres);
        position& other = random_element(centres);
        std::swap(one, other);
    }

    std::vector<position> door_spots;
    for (int index = 0; index < count; ++index) {
        // Adding count keeps the index from going negative: of four rooms, 0 goes to 3, 1 to 0, 2
        // to 1 and 3 to 2. A lone room is its own target, and its trace ends before the first
        // step.
        tunnel passage(centres[index], centres[(index + count - 1) % count], door_spots);
        passage.trace();
        passage.dig();
    }

    // Waits until all tunnels are dug, since the tests look at the walls and floors around a grid.
    // Doors go beside a noted spot, not on it.
    for (position spot : door_spots) {
        for (direction way : {direction::west, direction::east, direction::north, direction::south}) {
            door_at_tunnel_spot(step(spot, way));
        }
    }
}

}  // namespace duskmoor
