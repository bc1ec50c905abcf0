/*
 * Scatters traps, objects, gold and sleeping monsters around a point of a room, whose floor has to
 * be carved first. Traps and objects go where a spot_search finds a suitable grid, and a failed
 * search just places nothing. Monsters are tried at random spots next to the centre instead.
 */
#include "world/generation/room_contents.h"

#include <optional>
#include <string_view>

#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "monsters/population.h"
#include "objects/creation.h"
#include "world/generation/carving.h"
#include "world/geometry.h"
#include "world/level.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

/// Draws grids of an area, within the level's border, until a budget of draws is spent.
class spot_search {
public:
    spot_search(const rectangle& area, std::string_view warning) : area_(area), warning_(warning) {}

    /// The first grid that suits; none after `most_misses` that do not.
    std::optional<position> find(bool (*suits)(position), int most_misses) {
        for (int misses = 0; misses < most_misses && draws_left_ > 0;) {
            const position at = random_grid_in(area_);
            // The warning comes once, on the draw that empties the budget. That last grid is still
            // tested; later calls return nothing at once.
            if (--draws_left_ == 0) report_building(warning_);
            // A draw outside the level costs budget but is not a miss.
            if (!fully_inside_level(at)) continue;
            if (suits(at)) return at;
            ++misses;
        }
        return std::nullopt;
    }

private:
    rectangle area_;
    std::string_view warning_;
    int draws_left_ = 5000;
};

}  // namespace

void traps_around_point(position centre, int rows, int columns, int count) {
    for (int trap = 0; trap < count; ++trap) {
        // Each trap gets a search, and so a budget, of its own, while the objects below share one.
        spot_search search(block_around(centre, rows, columns), "Warning! Could not place vault trap!");
        if (const auto spot = search.find(grid_is_bare_floor, 6)) plant_hidden_trap(*spot);
    }
}

void objects_around_point(position centre, int count) {
    spot_search search(block_around(centre, 2, 3), "Warning! Could not place vault object!");
    for (int thing = 0; thing < count; ++thing) {
        const auto spot = search.find(grid_is_clean_floor, 11);
        if (!spot) continue;
        if (percent_chance(75)) {
            put_random_object_on_floor(*spot);
        } else {
            put_gold_on_floor(*spot);
        }
    }
}

void monsters_around_point(position centre, int count) {
    // Success does not end the tries: a count of 1 can lead to nine calls of place_deeper_monster.
    for (int tries = 0; tries < 9 * count; ++tries) {
        const auto spot = random_spot_near(centre, 1);
        if (spot && grid_is_empty(*spot)) place_deeper_monster(*spot, 2);
    }
}

void place_deeper_monster(position at, int levels_deeper) {
    const scoped_value deeper(monster_level, current_depth + levels_deeper);
    create_random_monster_at(at, {.asleep = true, .group = true});
}

}  // namespace duskmoor
