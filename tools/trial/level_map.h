#pragma once

// What the trial player has seen of the level, and the ways through it.

#include <functional>
#include <optional>
#include <vector>

#include "base/position.h"

namespace duskmoor {

/// The first step toward a goal, and how many steps the whole way takes.
struct route {
    direction first_step = direction::none;
    int length = 0;
};

/// The grids that the player has seen on this level; forgotten on the next.
class level_map {
public:
    /// Takes in what is in view now. Returns whether the level is new, and all else is forgotten.
    bool look_around();

    bool has_seen(position at) const;

    /// How many grids have been seen.
    int seen_count() const { return seen_count_; }

    /// The shortest way over seen ground to the nearest grid that is a goal, which need not be
    /// passable itself. Known traps are gone round; a monster in the way is fought.
    std::optional<route> way_to(const std::function<bool(position)>& is_goal) const;

    /// The way to the nearest seen grid beside one that has not been seen.
    std::optional<route> way_to_unexplored() const;

    /// The way to the nearest staircase seen, down ones only unless `either_way`.
    std::optional<route> way_to_stairs(bool either_way) const;

private:
    bool is_passable(position at) const;
    void mark_seen(position at);

    // A level is told from the last by its depth and the turn of arrival.
    int depth_ = -1;
    int arrival_turn_ = -1;
    int width_ = 0;
    std::vector<bool> seen_;
    int seen_count_ = 0;
};

}  // namespace duskmoor
