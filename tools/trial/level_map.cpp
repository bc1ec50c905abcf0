/*
 * Keeps a flag for each grid seen on the current level and searches the seen ground for the
 * shortest way to a goal. look_around must run first on a level, since it sizes the flags that the
 * other methods index without a check. Both named searches hand a goal test to way_to, which
 * returns just the first step and the length.
 */
#include "trial/level_map.h"

#include "headless/walking.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

bool is_unknown_neighbour(const level_map& map, position at) {
    for (const position beside : neighbours(at)) {
        // The bounds test comes first, as has_seen would index outside the flags for a grid beyond
        // the edge.
        if (fully_inside_level(beside) && !map.has_seen(beside)) return true;
    }
    return false;
}

}  // namespace

bool level_map::look_around() {
    // The arrival turn tells apart two levels of the same depth.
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
    // Grids in view come round again at each look, and are counted once.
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
    const std::vector<direction> steps = shortest_route(
        level_bounds(), [this](position at) { return is_passable(at); }, is_goal);
    if (steps.empty()) return std::nullopt;
    return route{steps.front(), static_cast<int>(steps.size())};
}

std::optional<route> level_map::way_to_unexplored() const {
    // A goal need not be passable, so without the first test a seen wall beside unseen rock would
    // count.
    return way_to([this](position at) { return is_passable(at) && is_unknown_neighbour(*this, at); });
}

std::optional<route> level_map::way_to_stairs(bool either_way) const {
    return way_to([this, either_way](position at) {
        const terrain what = feature_at(at);
        // feature_at reads the real level, so has_seen keeps undiscovered stairs out of the
        // search.
        return has_seen(at) && (what == terrain::down_stairs || (either_way && what == terrain::up_stairs));
    });
}

}  // namespace duskmoor
