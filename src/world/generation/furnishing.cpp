/*
 * Puts staircases, the player, monsters, objects and hazards on a dug map, mostly by drawing
 * random grids and keeping those that pass a test. The draws are capped, so a crowded map can
 * yield fewer things than asked, or no place for the player. Staircases instead ease their demand
 * for walls from pass to pass. The map must be finished first, because the tests read its features
 * and its room and vault flags.
 */
#include "world/generation/furnishing.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/population.h"
#include "objects/creation.h"
#include "world/generation/carving.h"
#include "world/level.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr int max_staircase_draws = 3001;
constexpr int max_spot_draws = 4999;

/// The least number of monsters on a level of full size.
constexpr int full_monster_base = 14;

bool try_to_place_staircase(terrain stairs, int walls) {
    // Counts every terrain from `granite` on as a wall, so this depends on the order of the
    // enumerators.
    const auto is_wall = [](position at) { return feature_at(at) >= terrain::granite; };
    for (int draws = 0; draws < max_staircase_draws; ++draws) {
        const position at = random_grid_in(level_bounds());
        if (grid_is_bare_floor(at) && count_cardinal_neighbours(at, is_wall) >= walls) {
            carve(at, stairs);
            return true;
        }
    }
    return false;
}

bool in_outer_band(position at) {
    const int rows = level_height / 8;
    const int columns = level_width / 8;
    return at.x <= columns || at.x >= level_width - columns || at.y <= rows || at.y >= level_height - rows;
}

bool player_may_start_at(position at) {
    if (!grid_is_bare_floor(at) || cell_at(at).has(grid_flag::vault)) return false;
    return current_depth != last_circle_depth || in_outer_band(at);
}

enum class whereabouts { corridor, room, anywhere };

bool lies_in(whereabouts where, position at) {
    // A corridor here is any grid without the room flag, which includes blasted grids, as
    // `blast_somewhere` clears that flag.
    return where == whereabouts::anywhere || cell_at(at).has(grid_flag::room) == (where == whereabouts::room);
}

void scatter_things(whereabouts where, void (*place)(position), int count) {
    // The cap covers the whole batch, not each thing. A `count` of zero or less, which a normal
    // draw can give, places nothing and causes no warning.
    for (int draws = 0; count > 0 && draws < max_spot_draws; ++draws) {
        const position at = random_grid_in(level_bounds());
        if (!grid_is_bare_floor(at) || !lies_in(where, at)) continue;
        place(at);
        --count;
    }
    if (count > 0) report_building("Warning! Could not place object!");
}

void place_rubble(position at) { carve(at, terrain::rubble); }

void place_object(position at) { put_random_object_on_floor(at); }

int monster_base() {
    // Multiplying before each division keeps the fraction: half the full height at full width
    // gives 7, plus 1 is 8. A level of full size gives 15 and is cut back to 14.
    const int by_area =
        level_height * full_monster_base / max_level_height * level_width / max_level_width + 1;
    if (by_area > full_monster_base) return full_monster_base;
    if (options.debug_hear)
        message_show_formatted("Reduced monsters base from %d to %d", full_monster_base, by_area);
    return by_area;
}

}  // namespace

void scatter_staircases(terrain stairs, int count, int walls) {
    if (in_town()) {
        stairs = terrain::down_stairs;
    } else if (way_down_is_barred()) {
        stairs = terrain::up_stairs;
    }
    while (count > 0) {
        if (try_to_place_staircase(stairs, walls)) --count;
        // The demand drops after every pass, successful or not: from 3 it goes to 2, then 1, and
        // then stays at 0.
        walls = std::max(walls - 1, 0);
    }
}

bool find_player_spot() {
    for (int draws = 0; draws < max_spot_draws; ++draws) {
        const position at = random_grid_in(level_interior());
        if (player_may_start_at(at)) {
            set_player_position(at);
            return true;
        }
    }
    return false;
}

void populate_level() {
    // Depth 20 gives 6, so a level of full size gets 14 + 6 + 1 to 8, that is 21 to 28 tries at a
    // monster.
    const int danger = std::clamp(current_depth / 3, 2, 10);
    const int base = monster_base();
    for (int left = base + danger + randint(8); left > 0; --left) create_random_monster_away(0, true);

    scatter_things(whereabouts::anywhere, plant_hidden_trap, randint(danger));
    scatter_things(whereabouts::corridor, place_rubble, randint(danger));
    scatter_things(whereabouts::room, place_object, rng_draw_normal(9, 3));
    scatter_things(whereabouts::anywhere, place_object, rng_draw_normal(3, 3));
    scatter_things(whereabouts::anywhere, put_gold_on_floor, rng_draw_normal(3, 3));
}

}  // namespace duskmoor
