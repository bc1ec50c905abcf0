#include "monsters/turn/directions.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "player/player.h"
#include "world/geometry.h"
#include "world/sound_flow.h"
#include "world/view.h"

namespace duskmoor {
namespace {

using enum race_flag;

constexpr direction_list stagger{random_step, random_step, random_step, random_step};

/// An ally this close to the player looks for enemies; further off it makes for the player.
constexpr int hunting_distance = 4;

/// How far a monster looks for a place to hide in or to flee to.
constexpr int widest_search_ring = 9;

/// The grids that a hunting ally looks at, nearest first: each seed, then its three quarter turns.
constexpr auto ring_offsets = [] {
    constexpr position seeds[] = {{-1, 0},  {-1, -1}, {-2, 0},  {-2, -1}, {-1, -2}, {-2, -2}, {-3, 0},
                                  {-3, -1}, {-3, 1},  {-3, -2}, {-3, 2},  {-3, -3}, {-4, 0},  {1, -4},
                                  {-4, 1},  {-4, -2}, {-4, 2},  {-4, -3}, {-4, 3},  {-4, -4}};
    std::array<position, 4 * std::size(seeds)> offsets;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        offsets[i] = i % 4 == 0 ? seeds[i / 4] : position{-offsets[i - 1].x, offsets[i - 1].y};
    }
    return offsets;
}();

/// The offsets at exactly one distance, row by row.
const std::vector<position>& search_ring(int radius) {
    static const auto rings = [] {
        checked_array<std::vector<position>, widest_search_ring + 1> by_radius;
        for (const position offset : grids_in(rectangle::around({}, widest_search_ring))) {
            const int distance = grid_distance({}, offset);
            if (by_radius.holds(distance)) by_radius[distance].push_back(offset);
        }
        return by_radius;
    }();
    return rings[radius];
}

/// The direction of a step by so many rows and columns, each of them -1, 0 or 1.
constexpr direction way(int rows, int columns) {
    return static_cast<direction>(to_int(direction::here) - 3 * rows + columns);
}

/// The neighbours in the order in which a monster follows a sound; the last of equals wins.
std::array<position, 8> neighbours_diagonals_first(position at) {
    auto around = neighbours(at);
    std::reverse(around.begin(), around.end());
    return around;
}

/// The five steps that make the most of a heading.
direction_list steps_along(position heading) {
    const int rows = std::abs(heading.y);
    const int columns = std::abs(heading.x);
    const int y = heading.y > 0 ? 1 : -1;
    if (rows > 2 * columns) {
        const int side = heading.x > 0 ? 1 : -1;
        return {way(y, 0), way(y, side), way(y, -side), way(0, side), way(0, -side)};
    }
    const int x = heading.x < 0 ? -1 : 1;
    if (columns > 2 * rows) return {way(0, x), way(y, x), way(-y, x), way(y, 0), way(-y, 0)};
    if (rows > columns) return {way(y, x), way(y, 0), way(0, x), way(y, -x), way(-y, x)};
    return {way(y, x), way(0, x), way(y, 0), way(-y, x), way(y, -x)};
}

bool ignores_walls(const monster_race& race) { return race.has(PASS_WALL) || race.has(KILL_WALL); }

bool sound_is_fresh(position at) { return cell_at(at).flow_stamp >= cell_at(player_position()).flow_stamp; }

bool sound_is_loud_enough(const monster& listener) {
    return cell_at(listener.at()).flow_cost <= std::min(max_flow_cost, race_of(listener).vision);
}

bool follows_sound(const monster& mover) {
    if (!options.flow_by_sound || ignores_walls(race_of(mover)) || grid_in_view(mover.at())) return false;
    const bool smells_trail = options.flow_by_smell && cell_at(mover.at()).flow_stamp != 0;
    return (sound_is_fresh(mover.at()) || smells_trail) && sound_is_loud_enough(mover);
}

/// The player's grid or, for a monster that only hears him, a point far out where the sound comes from.
position pursuit_goal(const monster& mover) {
    constexpr int lead = 16;
    position goal = player_position();
    if (!follows_sound(mover)) return goal;

    const grid_cell* best = nullptr;
    for (const position next : neighbours_diagonals_first(mover.at())) {
        const grid_cell& cell = cell_at(next);
        if (cell.flow_stamp == 0) continue;
        if (best && (cell.flow_stamp < best->flow_stamp || cell.flow_cost > best->flow_cost)) continue;
        best = &cell;
        goal = player_position() + (next - mover.at()) * lead;
    }
    return goal;
}

/// The best grid of the nearest ring around a monster that has one which it can stand on and which
/// `suits(grid, radius)`. `merit(grid)` ranks them, and the first of equals wins.
template <typename Test, typename Merit>
std::optional<position> search_rings(const monster& mover, Test suits, Merit merit) {
    std::optional<position> best;
    for (int radius = 1; radius <= widest_search_ring && !best; ++radius) {
        for (const position offset : search_ring(radius)) {
            const position at = mover.at() + offset;
            if (!fully_inside_level(at) || (best && merit(at) <= merit(*best))) continue;
            if (suits(at, radius) && grid_passable_for_race(at, mover.race)) best = at;
        }
    }
    return best;
}

int distance_to_player(position at) { return grid_distance(at, player_position()); }

/// Pack animals lure a healthy player out into the open before they attack.
bool lies_in_ambush(const monster_race& race) {
    if (!race.has(ANIMAL) || ignores_walls(race) || player.hp <= player.max_hp * 3 / 4) return false;
    const auto around = neighbours(player_position());
    return !std::ranges::all_of(around, [](position at) { return cell_at(at).has(grid_flag::room); });
}

std::optional<position> find_hiding_place(const monster& mover) {
    const int least_distance = distance_to_player(mover.at()) * 3 / 4 + 2;
    const auto hidden = [&](position at, int) {
        return grid_is_open(at) && distance_to_player(at) >= least_distance && !grid_visible_to_player(at) &&
               monster_clean_shot(mover.at(), at);
    };
    return search_rings(mover, hidden, [](position at) { return -distance_to_player(at); });
}

/// Each member of a pack begins its search at another side of the player.
position surrounding_place(const monster& mover) {
    const auto around = neighbours(player_position());
    position place;
    for (std::size_t i = 0; i < around.size(); ++i) {
        place = around[(index_of(mover) + i) % around.size()];
        if (place == mover.at() || grid_free_for_race(place, mover.race)) break;
    }
    return place;
}

position pack_goal(const monster& mover) {
    if (lies_in_ambush(race_of(mover))) {
        if (const auto hiding_place = find_hiding_place(mover)) return *hiding_place;
    }
    return surrounding_place(mover);
}

std::optional<position> find_refuge(const monster& mover) {
    const int own_cost = cell_at(mover.at()).flow_cost;
    const auto safe = [&](position at, int radius) {
        const bool reachable =
            !options.flow_by_sound || (sound_is_fresh(at) && cell_at(at).flow_cost <= own_cost + 2 * radius);
        return grid_is_open(at) && reachable && !bolt_path_clear(at, player_position());
    };
    return search_rings(mover, safe, distance_to_player);
}

/// The neighbour that leads to a refuge without passing close to the player, if the sound tells of one.
position way_to_refuge(const monster& mover, position refuge) {
    position goal = refuge;
    if (!options.flow_by_sound || !sound_is_fresh(mover.at()) || !sound_is_loud_enough(mover)) return goal;

    int best_stamp = 0;
    int best_score = -1;
    for (const position next : neighbours_diagonals_first(mover.at())) {
        const grid_cell& cell = cell_at(next);
        if (cell.flow_stamp == 0 || cell.flow_stamp < best_stamp) continue;
        const int score = std::max(5000 / (grid_distance(next, refuge) + 3) - 500 / (cell.flow_cost + 1), 0);
        if (score < best_score) continue;
        best_stamp = cell.flow_stamp;
        best_score = score;
        goal = next;
    }
    return goal;
}

position choose_heading(const monster& mover) {
    const bool cunning = !options.stupid_monsters && !monster_sides_with_player(mover);
    if (cunning && race_of(mover).has(FRIENDS)) return pack_goal(mover) - mover.at();

    const position pursuit = pursuit_goal(mover) - mover.at();
    if (!monster_should_flee(mover)) return pursuit;
    if (cunning) {
        if (const auto refuge = find_refuge(mover)) return way_to_refuge(mover, *refuge) - mover.at();
    }
    return pursuit * -1;
}

bool moves_erratically(const monster& mover) {
    struct erratic_gait {
        race_flags flags;
        int percent;
    };
    static constexpr erratic_gait gaits[] = {{{RAND_25, RAND_50}, 75}, {RAND_50, 50}, {RAND_25, 25}};

    monster_race& race = race_of(mover);
    if (!race.has(RAND_25) && !race.has(RAND_50)) return false;
    for (const erratic_gait& gait : gaits) {
        if (!race.flags.has_all(gait.flags) || !percent_chance(gait.percent)) continue;
        if (mover.visible) race.lore_flags |= gait.flags;
        return true;
    }
    return false;
}

direction_list hunt(const monster& hunter) {
    for (const position offset : ring_offsets) {
        const position at = hunter.at() + offset;
        const monster* const prey = fully_inside_level(at) ? monster_at(at) : nullptr;
        if (!prey || !monsters_are_enemies(hunter, *prey) || prey->sleep > 0) continue;

        const auto [y, x] = step_toward({}, offset);
        if (x == 0) return {way(y, 0), way(y, -1), way(y, 1), random_step};
        if (y == 0) return {way(0, x), way(-1, x), way(1, x), random_step};
        return {way(y, x), way(0, x), way(y, 0), random_step};
    }
    return stagger;
}

}  // namespace

std::optional<direction_list> plan_monster_steps(const monster& mover) {
    if (mover.confusion > 0 || moves_erratically(mover)) return stagger;
    if (!monster_sides_with_player(mover)) return choose_monster_directions(mover);
    if (mover.distance <= hunting_distance) return hunt(mover);
    return choose_monster_directions(mover).value_or(direction_list{});
}

std::optional<direction_list> choose_monster_directions(const monster& mover) {
    const position heading = choose_heading(mover);
    if (heading == position{} && !options.stupid_monsters) return std::nullopt;
    return steps_along(heading);
}

bool monster_should_flee(const monster& creature) {
    if (creature.distance > max_sight + 5 || monster_sides_with_player(creature)) return false;
    if (creature.fear > 0) return true;
    if (creature.distance <= 5) return false;

    // Half of the slots hold bolder monsters, so that a crowd does not break all at once.
    const int morale = race_of(creature).level + 25 + (index_of(creature) & 8);
    if (morale > player.level + 4) return false;
    if (player.level >= morale + 4) return true;

    // In a close match each side's health counts for up to four levels.
    const std::int64_t player_strength = std::int64_t{player.level} * player.max_hp + 4 * player.hp;
    const std::int64_t own_strength = std::int64_t{morale} * creature.max_hp + 4 * creature.hp;
    return player_strength * creature.max_hp > own_strength * player.max_hp;
}

bool monster_clean_shot(position from, position to) {
    position at = from;
    for (int steps = 0; steps < max_bolt_range && at != to; ++steps) {
        at = projection_step(at, from, to);
        if (!grid_is_open(at)) return false;
        const monster* const in_the_way = monster_at(at);
        if (in_the_way && !monster_sides_with_player(*in_the_way)) return false;
    }
    return at == to;
}

}  // namespace duskmoor
