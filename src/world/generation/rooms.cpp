/*
 * Carves the ordinary rooms: plain, overlapping, cross-shaped, and large ones with an inner room.
 * Each builder rolls for light and has cut_room lay down walls and floor around the centre. The
 * cross and the large room then run one function from a table of variants, which adds inner walls,
 * doors and contents. Those functions write over what is there, so walls come before the doors cut
 * into them, and both before the things placed inside.
 */
#include "world/generation/rooms.h"

#include <initializer_list>

#include "base/random/chance.h"
#include "objects/creation.h"
#include "world/generation/carving.h"
#include "world/generation/room_contents.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

// How far the inner wall of a large room lies from its centre.
constexpr int inner_wall_rows = 3;
constexpr int inner_wall_columns = 10;

// No draw exceeds 25, so rooms deeper than that are always dark.
bool roll_room_light() { return current_depth <= randint(25); }

/// Cuts a room whose floor is the union of some rectangles, and walls it.
void cut_room(std::initializer_list<rectangle> floors, bool lit) {
    // All the walls are drawn before any floor. Cut one rectangle at a time, the wall of the
    // second would run across the floor of the first where they overlap.
    for (const rectangle& floor : floors) {
        // Grown by one so that the walls belong to the room, and glow with it, as the floor does.
        for (position at : grids_in(floor.grown(1))) {
            cell_at(at).set(grid_flag::room);
            if (lit) cell_at(at).set(grid_flag::glowing);
        }
        carve_outline(floor.grown(1), terrain::outer_wall);
    }
    for (const rectangle& floor : floors) carve_block(floor, terrain::floor);
}

/// How far a floor may reach from the centre of its room.
struct floor_reach {
    int up;
    int down;
    int left;
    int right;
};

// Each side is drawn separately, so the centre is seldom the exact middle, but it always lies on
// the floor. That is what joins the two rectangles of an overlapping room.
rectangle random_floor(position centre, floor_reach most) {
    rectangle floor;
    floor.top = centre.y - randint(most.up);
    floor.bottom = centre.y + randint(most.down);
    floor.left = centre.x - randint(most.left);
    floor.right = centre.x + randint(most.right);
    return floor;
}

/// Writes a feature at an offset from a centre, and at its mirror images across the centre's row and column.
void carve_mirrored(position centre, position offset, terrain what) {
    // An offset of {1, 2} gives four grids. One with a zero, such as {0, 2}, gives two, each
    // written twice.
    for (int y : {-offset.y, offset.y}) {
        for (int x : {-offset.x, offset.x}) carve(centre + position{y, x}, what);
    }
}

/// The middle of a random side of the walls that lie so many rows and columns from a centre.
position random_wall_middle(position centre, int rows, int columns) {
    // With 3 rows and 10 columns these are the grids three above and below the centre and ten to
    // its left and right.
    const position sides[] = {{-rows, 0}, {rows, 0}, {0, -columns}, {0, columns}};
    return centre + random_element(sides);
}

void raise_pillar(position centre) { carve_block(rectangle::around(centre, 1), terrain::inner_wall); }

/// Walls in a single grid, and returns where its door goes.
position wall_in_closet(position centre) {
    carve_outline(rectangle::around(centre, 1), terrain::inner_wall);
    // The grid returned is still wall; the caller has to carve a door there.
    return random_wall_middle(centre, 1, 1);
}

void fill_with_pillars(const rectangle& floor) {
    // Every second row and column from the top left corner, so the rows and columns in between
    // stay open.
    for (int y = floor.top; y <= floor.bottom; y += 2) {
        for (int x = floor.left; x <= floor.right; x += 2) carve({y, x}, terrain::inner_wall);
    }
}

void roughen_edges(const rectangle& floor) {
    // Keeps two grids away from the corners: a floor from row 10 to row 16 gets pillars in rows 12
    // and 14.
    for (int y = floor.top + 2; y <= floor.bottom - 2; y += 2) {
        carve({y, floor.left}, terrain::inner_wall);
        carve({y, floor.right}, terrain::inner_wall);
    }
    for (int x = floor.left + 2; x <= floor.right - 2; x += 2) {
        carve({floor.top, x}, terrain::inner_wall);
        carve({floor.bottom, x}, terrain::inner_wall);
    }
}

// What may stand at the crossing of a crossed room.

void leave_empty(position) {}

// Both bars of the cross are three grids wide, so the closet fills the crossing, and the arms meet
// only diagonally around its corners.
void guarded_closet(position centre) {
    carve(wall_in_closet(centre), terrain::secret_door);
    put_random_object_on_floor(centre);
    monsters_around_point(centre, random_between(3, 4));
    traps_around_point(centre, 4, 4, random_between(2, 4));
}

// The tests are nested, so the chances shrink: 1/3 for the ring, 2/9 for the plus, 4/27 for the
// single pillar, and 8/27 for nothing.
void ornament(position centre) {
    if (one_in(3)) {
        // Together these two calls make a ring of eight grids with a gap on each of its four
        // sides, which the secret doors may close.
        carve_mirrored(centre, {1, 2}, terrain::inner_wall);
        carve_mirrored(centre, {2, 1}, terrain::inner_wall);
        if (one_in(3)) {
            carve_mirrored(centre, {0, 2}, terrain::secret_door);
            carve_mirrored(centre, {2, 0}, terrain::secret_door);
        }
    } else if (one_in(3)) {
        carve_block(block_around(centre, 1, 0), terrain::inner_wall);
        carve_block(block_around(centre, 0, 1), terrain::inner_wall);
    } else if (one_in(3)) {
        carve(centre, terrain::inner_wall);
    }
}

// What the inner room of a large room may be.

void lair(position centre) {
    hide_door_in_inner_wall(centre);
    monsters_around_point(centre, 1);
}

void strongroom(position centre) {
    hide_door_in_inner_wall(centre);
    // A closet within the inner room, so the centre lies behind two doors: the secret one and this
    // locked one.
    const position door = wall_in_closet(centre);
    carve(door, random_locked_door());
    monsters_around_point(centre, random_between(3, 5));
    if (percent_chance(80)) {
        put_random_object_on_floor(centre);
    } else if (grid_is_clean_floor(centre)) {
        // Where the way down is barred the stairs always lead up, and the second chance is not
        // drawn.
        carve(centre,
              !way_down_is_barred() && percent_chance(50) ? terrain::down_stairs : terrain::up_stairs);
    }
    traps_around_point(centre, 4, 10, random_between(3, 5));
}

// Needs the central pillar to be there already. It fills columns -1 to 1 of this box, which leaves
// a closet one grid high in columns 2 to 4 on either side.
void closets_beside_pillar(position centre) {
    carve_outline(block_around(centre, 1, 5), terrain::inner_wall);
    // Each closet gets its door in the wall above or below it, chosen separately.
    for (int side : {-1, 1}) carve(centre + position{one_in(2) ? -1 : 1, 3 * side}, terrain::secret_door);
    for (int side : {-1, 1}) monsters_around_point(centre + position{0, 2 * side}, randint(2));
    for (int side : {-1, 1}) {
        if (one_in(3)) put_random_object_on_floor(centre + position{0, 2 * side});
    }
}

void pillared_hall(position centre) {
    hide_door_in_inner_wall(centre);
    raise_pillar(centre);
    if (one_in(2)) {
        const position apart{0, 4 + randint(2)};
        raise_pillar(centre - apart);
        raise_pillar(centre + apart);
    }
    if (one_in(3)) closets_beside_pillar(centre);
}

// The pattern follows the coordinates of the level, not the centre: a centre at row 5, column 16
// sums to 21, which is odd, and so is a wall itself. The open grids touch only at their corners.
void checkerboard(position centre) {
    hide_door_in_inner_wall(centre);
    for (position at : grids_in(block_around(centre, inner_wall_rows - 1, inner_wall_columns - 1))) {
        if ((at.y + at.x) % 2 == 1) carve(at, terrain::inner_wall);
    }
    for (int side : {-1, 1}) monsters_around_point(centre + position{0, 5 * side}, randint(3));
    // The two areas cover columns -11 to 5 and -5 to 11, so a trap may also land in the corridor
    // outside the inner wall, at column 11.
    for (int side : {-1, 1}) traps_around_point(centre + position{0, 3 * side}, 2, 8, randint(3));
    objects_around_point(centre, 3);
}

// The two walls run the full height and width of the inner room, with no door between
// compartments.
void four_compartments(position centre) {
    carve_block(block_around(centre, inner_wall_rows, 0), terrain::inner_wall);
    carve_block(block_around(centre, 0, inner_wall_columns), terrain::inner_wall);
    if (percent_chance(50)) {
        // Mirroring spreads the doors over the compartments: a draw of 4 puts them four columns
        // left and right of the centre, in both the upper and the lower wall.
        carve_mirrored(centre, {inner_wall_rows, randint(inner_wall_columns)}, terrain::secret_door);
    } else {
        carve_mirrored(centre, {randint(inner_wall_rows), inner_wall_columns}, terrain::secret_door);
    }
    objects_around_point(centre, random_between(3, 4));
    for (position offset : {position{1, -4}, {1, 4}, {-1, -4}, {-1, 4}}) {
        monsters_around_point(centre + offset, randint(4));
    }
}

using room_variant = void (*)(position centre);

// Any function that takes a centre can be added here. leave_empty holds a place so that some
// crossings stay bare.
constexpr room_variant crossing_variants[] = {leave_empty, raise_pillar, guarded_closet, ornament};
constexpr room_variant inner_room_variants[] = {lair, strongroom, pillared_hall, checkerboard,
                                                four_compartments};

}  // namespace

void simple_room(position centre) {
    const bool lit = roll_room_light();
    const rectangle floor = random_floor(centre, {.up = 4, .down = 3, .left = 11, .right = 11});
    cut_room({floor}, lit);
    if (one_in(20)) {
        // Pillars come up one time in 20. Ragged edges are tried only otherwise, so they come up
        // in 19 rooms of 1000.
        fill_with_pillars(floor);
    } else if (one_in(50)) {
        roughen_edges(floor);
    }
}

void overlapping_room(position centre) {
    const bool lit = roll_room_light();
    // The two rectangles have opposite reaches. With its wall the room goes at most 5 rows from
    // the centre, just enough for a block of 11.
    const rectangle first = random_floor(centre, {.up = 4, .down = 3, .left = 11, .right = 10});
    const rectangle second = random_floor(centre, {.up = 3, .down = 4, .left = 10, .right = 11});
    cut_room({first, second}, lit);
}

void cross_room_with_variants(position centre) {
    const bool lit = roll_room_light();
    const rectangle upright = block_around(centre, random_between(3, 4), 1);
    const rectangle crossbar = block_around(centre, 1, random_between(3, 11));
    cut_room({upright, crossbar}, lit);
    random_element(crossing_variants)(centre);
}

void inner_room_with_variants(position centre) {
    build_double_room(centre, roll_room_light());
    random_element(inner_room_variants)(centre);
}

rectangle build_double_room(position centre, bool lit) {
    // Counted from the centre, the inner wall lies at 3 rows and 10 columns, the corridor at 4 and
    // 11, and the outer wall at 5 and 12.
    const rectangle inner_wall = block_around(centre, inner_wall_rows, inner_wall_columns);
    cut_room({inner_wall.grown(1)}, lit);
    // Has to follow cut_room, whose floor covers this whole area and would wipe the wall out.
    carve_outline(inner_wall, terrain::inner_wall);
    return inner_wall.grown(-1);
}

void hide_door_in_inner_wall(position centre) {
    // Call this after build_double_room for the same centre, since drawing the wall would cover
    // the door.
    carve(random_wall_middle(centre, inner_wall_rows, inner_wall_columns), terrain::secret_door);
}

}  // namespace duskmoor
