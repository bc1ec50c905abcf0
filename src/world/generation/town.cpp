/*
 * Lays out the town: shops around a plaza, plants, a staircase, and then the player and some
 * monsters. The layout is drawn while a sequence seeded with town_seed is in place, so both the
 * number and the order of its draws decide what the town looks like. The staircase found by the
 * layout is passed on to place_player as the default place to arrive. Daylight and monsters come
 * last and depend on the hour.
 */
#include "world/generation/town.h"

#include <vector>

#include "base/options.h"
#include "base/random/chance.h"
#include "base/random/generator.h"
#include "monsters/population.h"
#include "objects/stores/store.h"
#include "world/game_state.h"
#include "world/generation/carving.h"
#include "world/generation/furnishing.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr int town_height = 44;
constexpr int town_width = 66;

constexpr rectangle streets{6, 4, town_height - 7, town_width - 5};
// Lies clear of the buildings, however large they are drawn: those reach no further in than rows
// 10 and 31 and columns 15 and 48.
constexpr rectangle plaza{12, 17, 29, 46};

/// The buildings stand on the outer lots of a square of lots.
constexpr rectangle lots{0, 0, 3, 3};

constexpr int max_staircase_draws = 5000;

/// The wall of a building that faces the plaza. Each corner lot faces the way of one of its neighbours.
rectangle front_wall(position lot, const rectangle& building) {
    const auto [top, left, bottom, right] = building;
    // The order of the tests settles the corners: top left faces right, bottom left faces up,
    // bottom right faces left, and top right falls through to face down.
    if (lot.x == lots.left && lot.y != lots.bottom) return {top, right, bottom, right};
    if (lot.y == lots.bottom && lot.x != lots.right) return {top, left, top, right};
    if (lot.x == lots.right && lot.y != lots.top) return {top, left, bottom, left};
    return {bottom, left, bottom, right};
}

void raise_building(position lot, store_kind kind) {
    // Lots are 9 rows and 15 columns apart, which keeps neighbours from touching. The first lot
    // has its base at row 8 and its building ends by row 10; the next has its base at 17 and
    // starts no higher than row 13.
    const position base{8 + 9 * lot.y, 12 + 15 * lot.x};
    rectangle building;
    building.top = base.y - 2 - randint(2);
    building.bottom = base.y + randint(2);
    building.left = base.x - 6 - randint(3);
    building.right = base.x + randint(3);
    for (position at : grids_in(building)) {
        carve(at, terrain::building_wall);
        cell_at(at).set(grid_flag::glowing, grid_flag::remembered);
    }

    const position entrance = random_grid_in(front_wall(lot, building));
    carve(entrance, shop_entrance(to_int(kind)));
    store_list[kind].entrance = entrance;
}

void raise_buildings() {
    // Must hold at least twelve kinds once the guild is gone, one for each outer lot, as a kind
    // leaves the list when it is used.
    std::vector<store_kind> unplaced(all_store_kinds.begin(), all_store_kinds.end());
    std::erase(unplaced, store_kind::guild);  // It is reached through the library.
    for (position lot : grids_in(lots)) {
        // Skips the four inner lots, where the plaza is.
        if (lots.grown(-1).contains(lot)) continue;
        store_kind& chosen = random_element(unplaced);
        raise_building(lot, chosen);
        // `chosen` refers into the list, so the last kind fills its slot and the list shrinks
        // without a gap. The building has to be raised before this line.
        chosen = unplaced.back();
        unplaced.pop_back();
    }
}

void place_landmark(position at, terrain what) {
    carve(at, what);
    cell_at(at).set(grid_flag::remembered);
}

void plant_plaza(terrain plant) {
    // The limit is drawn anew at each test. The loop runs at least five times and at most ten,
    // with low counts more likely. Drawing it once would shift all the later draws, and so change
    // the town.
    for (int planted = 0; planted < random_between(5, 10); ++planted) {
        // Column before row: swapping the two draws would move every plant.
        const int x = random_between(plaza.left, plaza.right);
        const int y = random_between(plaza.top, plaza.bottom);
        place_landmark({y, x}, plant);
    }
}

position choose_staircase_spot() {
    position at;
    for (int draws = 0; draws < max_staircase_draws; ++draws) {
        at = random_grid_in(plaza);
        if (grid_is_clean_floor(at)) return at;
    }
    report_building("Warning! Could not place stairs!");
    // Returns the last grid drawn even if it did not suit, so the town always gets its staircase.
    return at;
}

/// Returns where the staircase is.
position lay_out_town() {
    carve_block(streets, terrain::floor);
    carve_outline(level_bounds(), terrain::level_border);

    // Lives until the function returns, so the draws for the player and the monsters fall outside
    // it.
    const seeded_sequence this_games_town(town_seed);
    raise_buildings();
    plant_plaza(terrain::tree);
    plant_plaza(terrain::bush);
    // After the plants, so that none is put on top of the stairs.
    const position staircase = choose_staircase_spot();
    place_landmark(staircase, terrain::down_stairs);
    return staircase;
}

void place_player(position staircase) {
    if (arrival_mode == arrival::in_place) return;
    // If no random spot is found, the player ends up on the staircase.
    if (arrival_mode == arrival::random_spot && find_player_spot()) return;
    set_player_position(staircase);
}

void let_in_daylight() {
    for (position at : grids_in(level_bounds())) {
        cell_at(at).set(grid_flag::glowing);
        if (options.view_perma_grids) cell_at(at).set(grid_flag::remembered);
    }
}

}  // namespace

void make_town_level() {
    set_level_size(town_height, town_width);
    place_player(lay_out_town());
    if (is_daytime()) let_in_daylight();
    for (int left = is_daytime() ? 4 : 8; left > 0; --left) create_random_monster_away(3, true);
}

}  // namespace duskmoor
