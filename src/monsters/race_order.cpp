/*
 * Compares two races through tuples in which the keys ranked above the chosen order are set to 0.
 * Ordering by `level` thus compares level, then experience, then index, and the index parts any
 * two different races.
 */
#include "monsters/race_order.h"

#include <tuple>

#include "data/monster_race.h"

namespace duskmoor {
namespace {

auto listing_key(race_order order, race_index index) {
    const monster_race& race = monster_race_table[index];
    return std::tuple(order >= race_order::kills ? race.lore_kills : 0,
                      order >= race_order::total_kills ? race.lore_total_kills : 0,
                      order >= race_order::level ? race.level : 0,
                      order >= race_order::experience ? race.experience : 0, index);
}

}  // namespace

bool compare_races_for_listing(race_order order, race_index a, race_index b) {
    return listing_key(order, a) <= listing_key(order, b);
}

}  // namespace duskmoor
