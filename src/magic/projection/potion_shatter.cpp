/*
 * Turns the contents of a broken potion into a projection centred on the grid where it broke.
 * `shatter_potion_at` looks the potion up in a fixed table and hands the matching row to
 * `let_loose`, which rolls the damage and casts. Brews it does not know skip the table and get a
 * row made up on the spot.
 */
#include "magic/projection/potion_shatter.h"

#include <algorithm>

#include "base/random/chance.h"
#include "data/object_subtypes.h"

namespace duskmoor {
namespace {

struct potion_burst {
    potion contents;
    effect_type type;
    int radius;
    dice damage;
};

// The search takes the first row whose contents match, so a second row for the same potion would
// never be used. A known potion without a row casts nothing.
constexpr potion_burst bursts[] = {
    {potion::slowness, effect_type::slow, 2, {5, 1}},
    {potion::poison, effect_type::poison, 2, {3, 1}},
    {potion::blindness, effect_type::darkness, 2},
    {potion::strong_drink, effect_type::confuse, 2},
    {potion::sleep, effect_type::sleep, 2},
    {potion::ruination, effect_type::shards, 2, {25, 25}},
    {potion::detonation, effect_type::shards, 2, {25, 25}},
    {potion::death, effect_type::death, 1},
    {potion::speed, effect_type::haste, 2},
    {potion::salving, effect_type::heal, 2, {2, 3}},
    {potion::mending, effect_type::heal, 2, {4, 3}},
    {potion::deep_mending, effect_type::heal, 2, {6, 3}},
    {potion::cleansing, effect_type::heal, 2, {6, 3}},
    {potion::healing, effect_type::heal, 2, {10, 10}},
    {potion::great_healing, effect_type::heal, 1, {50, 50}},
    {potion::life, effect_type::heal, 1, {50, 50}},
    {potion::restore_mana, effect_type::mana, 1, {10, 10}},
};

/// Subtypes that no potion of the game has; one added to the data files gives a harmless flash.
bool is_unknown_brew(potion contents) {
    return contents > potion::rebirth || is_one_of(to_int(contents), 3, 8, 10, 12, 14, 54);
}

void let_loose(projection_source source, position at, const potion_burst& burst) {
    // The projection starts at its target, so nothing has to fly there from the source. Without
    // the `grids` flag it leaves terrain alone.
    cast_projection(
        {.source = source,
         .target = at,
         .type = burst.type,
         .damage = burst.damage.roll(),
         .radius = burst.radius,
         .flags = {projection_flag::at_target, projection_flag::objects, projection_flag::monsters}});
}

}  // namespace

bool shatter_potion_at(projection_source source, position at, potion contents) {
    if (is_unknown_brew(contents)) {
        let_loose(source, at, {contents, effect_type::harmless_flash, 2});
        return false;
    }
    const auto* const burst = std::ranges::find(bursts, contents, &potion_burst::contents);
    if (burst != std::end(bursts)) let_loose(source, at, *burst);
    // The verdict rests on the order of the enumerators: everything up to `death` counts as
    // harmful, whether or not it has a row.
    return contents <= potion::death;
}

}  // namespace duskmoor
