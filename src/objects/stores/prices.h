#pragma once

#include <cstdint>

#include "objects/stores/store.h"

namespace duskmoor {

/// A sum of gold; wide enough for any price times any quantity.
using coins = std::int64_t;

/// Which way goods move, as the player sees it.
enum class deal { purchase, sale };

/// Where an owner begins to haggle, and the furthest he will go.
struct price_range {
    coins opening = 0;
    coins limit = 0;
};

/// A store counts good and bad buys up to here.
inline constexpr int haggle_record_limit = 32767;

/// What the player gives away by having the option `auto_haggle` settle a price.
constexpr coins auto_haggle_cost(coins limit) { return limit / 10; }

/// The prices of one item; both 0 for what seems worthless, and otherwise at least 1.
price_range store_prices(store_kind kind, const object& item, deal side);

/// Whether the owner names his limit at once: for a trifle, or to a customer who always gets there.
bool price_needs_no_haggle(const store& shop, coins price);

/// Counts a deal as a good buy if the player drove the owner to his limit, and else as a bad one.
void record_haggle_outcome(store& shop, coins paid, coins limit);

/// The price that the stock list shows until one is settled.
coins price_first_asked(const store& shop, price_range prices);

}  // namespace duskmoor
