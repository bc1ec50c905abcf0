#include "trial/level_map.h"

#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

bool is_unknown_neighbour(const level_map& map, position at) {
    for (const position beside : neighbours(at)) {
        if (fully_inside_level(beside) && !map.has_seen(beside)) return true;
    }
    return false;
}

}  // namespace

bool level_map::look_around() {
    const bool is_new =
        depth_ != current_depth || arrival_turn_ != level_arrival_turn || width_ != level_width;
    if (is_new) {
        depth_ = current_depth;
        arrival_turn_ = level_arrival_turn;
        width_ = level_width;
        seen_.assign(static_cast<std::size_t>(level_height * level_width), false);
        seen_count_ = 0;
    }
    for (const position at : grids_in(level_bounds())) {
        const grid_cell& cell = cell_at(at);
        if (cell.has(grid_flag::remembered) || cell.has(grid_flag::in_view) || cell.is_lit_in_view())
            mark_seen(at);
    }
    mark_seen(player_position());
    return is_new;
}

void level_map::mark_seen(position at) {
    const std::size_t index = static_cast<std::size_t>(at.y * width_ + at.x);
    if (seen_[index]) return;
    seen_[index] = true;
    ++seen_count_;
}

bool level_map::has_seen(position at) const { return seen_[at.y * width_ + at.x]; }

bool level_map::is_passable(position at) const {
    const terrain what = feature_at(at);
    if (!has_seen(at) || is_known_trap(what)) return false;
    return grid_is_open(at) || is_closed_door(what);
}

std::optional<route> level_map::way_to(const std::function<bool(position)>& is_goal) const {
    // A breadth-first search whose entries remember the first step taken from the player.
    std::vector<direction> first_step(seen_.size(), direction::none);
    std::vector<int> length(seen_.size(), 0);
    const auto index = [this](position at) { return static_cast<std::size_t>(at.y * width_ + at.x); };

    std::vector<position> found{player_position()};
    first_step[index(player_position())] = direction::here;
    for (std::size_t next = 0; next < found.size(); ++next) {
        const position at = found[next];
        if (next > 0 && is_goal(at)) return route{first_step[index(at)], length[index(at)]};
        if (next > 0 && !is_passable(at)) continue;
        for (const direction way : compass_directions) {
            const position beyond = step(at, way);
            if (!inside_level(beyond) || first_step[index(beyond)] != direction::none) continue;
            first_step[index(beyond)] = next == 0 ? way : first_step[index(at)];
            length[index(beyond)] = length[index(at)] + 1;
            found.push_back(beyond);
        }
    }
    return std::nullopt;
}

std::optional<route> level_map::way_to_unexplored() const {
    return way_to([this](position at) { return is_passable(at) && is_unknown_neighbour(*this, at); });
}

std::optional<route> level_map::way_to_stairs(bool either_way) const {
    return way_to([this, either_way](position at) {
        const terrain what = feature_at(at);
        return has_seen(at) && (what == terrain::down_stairs || (either_way && what == terrain::up_stairs));
    });
}

}  // namespace duskmoor
