/*
 * Works out what a store asks or pays for one item, and remembers how its haggles ended.
 * store_prices runs store_price twice on the same value, with the owner's asking and final greed,
 * to give the two ends of a haggle. record_haggle_outcome keeps tallies in the store and
 * price_needs_no_haggle reads them, so that a player who has often met the limit is spared
 * haggling later. price_first_asked gives the sum to quote before a deal, in step with the
 * auto_haggle option.
 */
#include "objects/stores/prices.h"

#include <algorithm>

#include "base/options.h"
#include "objects/stores/owners.h"
#include "objects/value.h"
#include "player/tables/stat_tables.h"

namespace duskmoor {
namespace {

using race_factors = enum_array<race_id, int, race_count>;

// clang-format off
/// How an owner of each race regards a customer of each race, from 90 (a friend) to 140.
constexpr enum_array<race_id, race_factors, race_count> race_price_relations{{{
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Florentian
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90,  90, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Gypsy
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90, 105,  90, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Nordic
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90, 105, 105,  90, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Atlantian
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90, 105, 105, 110,  90, 115, 120, 125, 120, 105, 100, 100,  95, 105,  // Dwarf descendant
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90, 105, 105, 110, 130,  90, 120, 125, 120, 105, 100, 100,  95, 105,  // Elf descendant
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{115, 115, 115, 115, 115, 115,  90,  90,  90, 100, 100, 100, 100, 105,  // Ogre descendant
      100, 100, 125, 125, 125, 125, 100, 115, 130, 130, 100, 115, 115, 115}},
    {{115, 115, 115, 115, 115, 115,  90,  90,  90, 100, 100, 100, 100, 105,  // Troll descendant
      100, 100, 125, 125, 125, 125, 100, 115, 130, 130, 100, 115, 115, 115}},
    {{115, 115, 115, 115, 115, 115,  90,  90,  90, 100, 100, 100, 100, 105,  // Giant descendant
      100, 100, 125, 125, 125, 125, 100, 115, 130, 130, 100, 115, 115, 115}},
    {{ 90, 100, 100, 100, 100, 100, 100, 100, 100, 100,  90, 100,  90, 100,  // Titan descendant
      100, 100, 100, 100, 115, 115, 100, 100, 105, 105, 100, 100, 100, 105}},
    {{ 90, 100, 100, 100, 100, 100, 100, 100, 100, 100,  90, 100, 100, 100,  // Nephilim
      100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Human
      110, 125, 125, 115, 115, 115, 100, 115, 130, 130, 130, 125, 125, 130}},
    {{ 90,  90,  90,  90,  90,  90,  90, 115, 115,  90,  90, 100,  90,  90,  // Seelie Fae
       90, 115, 130, 130, 130, 130,  90,  90,  90, 130, 130, 130, 130, 130}},
    {{ 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  90,  90,  // Gnome
      100, 100, 100, 100, 115, 115, 100, 100, 105, 105, 100, 100, 100, 105}},
    {{ 90, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100,  90,  90,  // Leprechaun
      100, 100, 100, 100, 115, 115, 100, 100, 105, 105, 100, 100, 100, 105}},
    {{120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120, 120,  // Kobold
      120, 120, 125, 125, 125, 125, 120, 120, 130, 120, 120, 120, 120, 120}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Devilspawn
      110, 125,  90,  90,  90,  90, 100, 115, 130, 100, 100, 100, 100, 100}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Imp
      110, 125,  90,  90,  90,  90, 100, 115, 130, 100, 100, 100, 100, 100}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Succubus
      110, 125,  90,  90,  90,  90, 100, 115, 130, 100, 100, 100, 100, 100}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Lili
      110, 125,  90,  90,  90,  90, 100, 115, 130, 100, 100, 100, 100, 100}},
    {{ 90, 105, 105, 105, 105, 105, 105, 105, 105, 105,  90, 105,  90, 105,  // Elder
      105, 105, 105, 105, 115, 115,  90, 105, 105, 105, 105, 105, 105, 105}},
    {{ 90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  // Elder Guardian
       90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90}},
    {{ 90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  // Elder Horror
       90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Vampire
      110, 125,  90,  90,  90,  90, 100, 115, 130,  90, 140, 100, 100, 100}},
    {{ 90, 105, 105, 110, 115, 100, 120, 125, 120, 105, 100, 100,  95, 105,  // Werewolf
      110, 125,  90,  90,  90,  90, 100, 115, 130, 140,  90, 100, 100, 100}},
    {{ 90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  // Skeleton
       90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90}},
    {{ 90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  // Mummy
       90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90,  90}},
    {{ 90, 105, 105, 105, 105, 105, 105, 105, 105, 105,  90, 105,  90, 105,  // Spectre
      105, 105, 105, 105, 115, 115,  90, 105, 105, 105, 105, 105, 105, 105}},
}}};
// clang-format on

/// Nobody haggles over this much or less.
constexpr coins trifling_price = 9;

/// What the store itself makes of an object's value, before its owner has a say.
coins value_to_store(store_kind kind, coins value, deal side) {
    if (kind == store_kind::black_market) return side == deal::purchase ? value * 2 : value / 2;
    // The pawnbroker reckons with a third both ways. Values of 1 and 2 fall to 0 here, and
    // store_price lifts them to 1 coin.
    return kind == store_kind::pawnbroker ? value / 3 : value;
}

coins store_price(store_kind kind, coins value, int greed, deal side) {
    // The owner's race selects the row and the player's the column; the table is not symmetric, so
    // the order matters.
    const int regard = race_price_relations[owner_of(kind).race][player.race];
    // Each figure is a percentage with 100 as neutral, and the deviations are added, not
    // multiplied: a greed of 110, a regard of 115 and a charisma figure of 95 make 10 + 15 - 5 =
    // 20, so the player buys at 120 percent and sells at 80.
    const int markup = (greed - 100) + (regard - 100) + (charisma_price_adjust.of(stat_id::charisma) - 100);

    // However well liked, the player never gets the better of an owner.
    const int percent = side == deal::purchase ? 100 + std::max(markup, 0) : 100 - std::max(markup, 0);
    // Adding 50 rounds to the nearest coin: 10 at 125 percent gives 1300 / 100 = 13. A sale with a
    // markup above 100, as from a greed of 210 alone, has a negative percentage, which the floor
    // turns into a bid of 1.
    return std::max<coins>((value_to_store(kind, value, side) * percent + 50) / 100, 1);
}

}  // namespace

price_range store_prices(store_kind kind, const object& item, deal side) {
    const coins value = object_apparent_value(item);
    // Worthless objects must leave before store_price, whose floor would give them a price of 1.
    if (value <= 0) return {};
    const store_owner owner = owner_of(kind);
    // In every table of terms asking greed is at least final greed, so a purchase opens at or
    // above its limit and a sale at or below it; the haggle relies on that to see when an owner
    // has gone too far.
    return {.opening = store_price(kind, value, owner.asking_greed, side),
            .limit = store_price(kind, value, owner.final_greed, side)};
}

bool price_needs_no_haggle(const store& shop, coins price) {
    // The tally stops at haggle_record_limit, so equality is enough. Below it, bad buys weigh
    // threefold and dearer goods ask for more: at a price of 200 with 2 bad buys, good_buys must
    // exceed 6 + 5 + 4 = 15.
    return price <= trifling_price || shop.good_buys == haggle_record_limit ||
           shop.good_buys > 3 * shop.bad_buys + 5 + price / 50;
}

void record_haggle_outcome(store& shop, coins paid, coins limit) {
    if (options.auto_haggle || limit <= trifling_price) return;
    // Only the exact limit counts as good; a coin more or less is a bad buy. Both sums are for the
    // whole quantity.
    int& tally = paid == limit ? shop.good_buys : shop.bad_buys;
    tally = std::min(tally + 1, haggle_record_limit);
}

coins price_first_asked(const store& shop, price_range prices) {
    if (!options.auto_haggle) return prices.opening;
    // This is the sum that settle_at_once agrees on for a purchase, so the quoted price is the one
    // charged. The cost is added, which suits prices for buying only.
    return price_needs_no_haggle(shop, prices.limit) ? prices.limit
                                                     : prices.limit + auto_haggle_cost(prices.limit);
}

}  // namespace duskmoor
