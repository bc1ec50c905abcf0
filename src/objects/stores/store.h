#pragma once

#include <span>
#include <vector>

#include "base/checked_array.h"
#include "objects/object.h"

namespace duskmoor {

/// The entrances of all but the guild are features in this order.
enum class store_kind {
    general,
    armoury,
    weaponsmith,
    temple,
    alchemist,
    magic_shop,
    black_market,
    home,
    library,
    inn,
    hall_of_records,
    pawnbroker,
    guild,
};
inline constexpr int store_count = 13;
inline constexpr auto all_store_kinds = enum_values<store_kind, store_count>();

/// The stacks that a store can hold.
inline constexpr int stock_capacity = 24;

/// Each store's owner is one of so many.
inline constexpr int owners_per_store = 16;

/// One of the town's stores.
struct store {
    position entrance;
    bool bought = false;  ///< For the home: whether the player owns it.
    int owner = 0;
    int insults = 0;
    int good_buys = 0;
    int bad_buys = 0;
    int closed_until = 0;                ///< A game turn.
    std::vector<kind_index> sale_table;  ///< The kinds it restocks from, the likelier ones repeated.
    int stock_count = 0;
    checked_array<object, stock_capacity> stock;

    /// The stacks in stock.
    std::span<object> wares() { return {stock.data(), stock.data() + stock_count}; }
    std::span<const object> wares() const { return {stock.data(), stock.data() + stock_count}; }
};

inline enum_array<store_kind, store, store_count> store_list;

/// Whether the player has yet to buy the home.
inline bool home_not_owned() { return !store_list[store_kind::home].bought; }

}  // namespace duskmoor
