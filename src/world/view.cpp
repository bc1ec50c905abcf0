#include "world/view.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/options.h"
#include "player/player.h"
#include "world/geometry.h"
#include "world/map_display.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

/// The grids that bear one flag. When the list is rebuilt, only those that join or leave are redrawn.
class flagged_grids {
public:
    explicit flagged_grids(grid_flag flag) : flag_(flag) {}

    void begin_update() {
        if (grids_.empty()) clear_stray_flags();
        previous_.swap(grids_);
        grids_.clear();
        for (position at : previous_) {
            cell_at(at).clear(flag_);
            cell_at(at).set(grid_flag::was_listed);
        }
    }

    void add(position at) {
        cell_at(at).set(flag_);
        grids_.push_back(at);
    }

    void finish_update() {
        for (position at : grids_) {
            cell_at(at).clear(grid_flag::easy);
            if (cell_at(at).has(grid_flag::was_listed)) continue;
            remember_seen_grid(at);
            grid_redraw(at);
        }
        for (position at : previous_) {
            cell_at(at).clear(grid_flag::was_listed);
            if (!cell_at(at).has(flag_)) grid_redraw(at);
        }
    }

    void drop() {
        for (position at : grids_) {
            cell_at(at).clear(flag_);
            grid_redraw(at);
        }
        grids_.clear();
    }

private:
    // A savefile keeps the flags but not the list, so nothing else would ever take them off.
    void clear_stray_flags() const {
        for (position at : grids_in(level_bounds())) cell_at(at).clear(flag_);
    }

    grid_flag flag_;
    std::vector<position> grids_;
    std::vector<position> previous_;
};

flagged_grids view_list(grid_flag::in_view);
flagged_grids light_list(grid_flag::torch_lit);

constexpr position south = offset_of(direction::south);
constexpr position north = offset_of(direction::north);
constexpr position east = offset_of(direction::east);
constexpr position west = offset_of(direction::west);
constexpr std::array<position, 4> axes{south, north, east, west};
constexpr std::array<position, 4> diagonals{south + east, south + west, north + east, north + west};

/// The two directions at right angles to an axis.
constexpr std::array<position, 2> sides_of(position axis) {
    return axis.x == 0 ? std::array{east, west} : std::array{south, north};
}

void add_easily_seen(position at) {
    cell_at(at).set(grid_flag::easy);
    view_list.add(at);
}

/// Follows a straight ray up to its first obstacle; returns how far off that is, or `range` + 1.
int cast_ray(position way, int range) {
    for (int distance = 1; distance <= range; ++distance) {
        const position at = player_position() + way * distance;
        add_easily_seen(at);
        if (!grid_is_open(at)) return distance;
    }
    return range + 1;
}

/// Decides one grid from the two that lie before it, diagonally and straight; true when sight ends there.
bool view_test_wall_grid(position at, position diagonal_parent, position straight_parent) {
    const bool diagonal_seen = grid_is_open(diagonal_parent) && grid_in_view(diagonal_parent);
    const bool straight_seen = grid_is_open(straight_parent) && grid_in_view(straight_parent);
    if (!diagonal_seen && !straight_seen) return true;

    const bool wall = !grid_is_open(at);
    const bool diagonal_easy = diagonal_seen && cell_at(diagonal_parent).has(grid_flag::easy);
    const bool straight_easy = straight_seen && cell_at(straight_parent).has(grid_flag::easy);
    if (diagonal_easy && straight_easy) {
        add_easily_seen(at);
        return wall;
    }
    if (diagonal_easy || (diagonal_seen && straight_seen) || wall ||
        sight_line_clear(player_position(), at)) {
        view_list.add(at);
        return wall;
    }
    return true;
}

/// An eighth of the view, between an axis and a diagonal, scanned in strips that run along the axis.
struct octant {
    position along;
    position side;
    int limit = 0;  ///< How far out the previous strip was blocked for good.

    /// Scans the strip that starts beyond the `number`th grid of the diagonal.
    void scan_strip(int number, int length) {
        position at = player_position() + (along + side) * number;
        if (number >= limit || !inside_level(at + along)) return;

        int last_clear = number;
        for (int reach = number + 1; reach <= number + length && inside_level(at + along); ++reach) {
            const position behind = at;
            at += along;
            if (!view_test_wall_grid(at, behind - side, behind)) {
                last_clear = reach;
            } else if (reach >= limit) {
                break;
            }
        }
        limit = last_clear + 1;
    }
};

/// How many grids of a strip lie within the radius of the view.
int strip_length(int number, int radius) {
    return std::min(radius * 3 / 2 - 2 * number, radius - number - number / 2);
}

void light_second_ring(position centre) {
    for (position axis : axes) {
        if (!grid_is_open(centre + axis)) continue;
        light_list.add(centre + axis * 2);
        for (position side : sides_of(axis)) light_list.add(centre + axis * 2 + side);
    }
}

void light_outer_rings(position centre, int radius) {
    for (position diagonal : diagonals) {
        if (grid_is_open(centre + diagonal)) light_list.add(centre + diagonal * 2);
    }
    const rectangle inner_rings = rectangle::around(centre, 2);
    for (position at : grids_in(rectangle::around(centre, radius).clipped_to(level_bounds()))) {
        if (!inner_rings.contains(at) && grid_distance(centre, at) <= radius && grid_in_view(at)) {
            light_list.add(at);
        }
    }
}

}  // namespace

bool near_side_glows(position wall) {
    return cell_at(step_toward(wall, player_position())).has(grid_flag::glowing);
}

bool grid_visible_to_player(position at) {
    const grid_cell& cell = cell_at(at);
    if (!cell.is_lit_in_view() || player.is(timed::blind)) return false;
    return is_open(cell.feature) || cell.has(grid_flag::torch_lit) || near_side_glows(at);
}

bool player_unlit() { return !grid_visible_to_player(player_position()); }

void compute_player_view() {
    const int radius = options.view_reduce_view && in_town() ? max_sight / 2 : max_sight;

    view_list.begin_update();
    add_easily_seen(player_position());
    for (position diagonal : diagonals) cast_ray(diagonal, radius * 2 / 3);

    std::array<octant, 8> octants;
    auto next = octants.begin();
    for (position axis : axes) {
        const int limit = cast_ray(axis, radius);
        for (position side : sides_of(axis)) *next++ = {axis, side, limit};
    }
    for (int number = 1; number <= radius * 3 / 4; ++number) {
        for (octant& eighth : octants) eighth.scan_strip(number, strip_length(number, radius));
    }
    view_list.finish_update();
}

void drop_player_view() { view_list.drop(); }

void compute_player_light() {
    const position centre = player_position();
    const int radius = std::min(player.light_radius, max_light_radius);
    if (radius < 1) {
        drop_player_light();
        grid_redraw(centre);
        return;
    }

    light_list.begin_update();
    light_list.add(centre);
    for (position at : neighbours(centre)) light_list.add(at);
    if (radius >= 2) light_second_ring(centre);
    if (radius >= 3) light_outer_rings(centre, radius);
    light_list.finish_update();
}

void drop_player_light() { light_list.drop(); }

}  // namespace duskmoor
