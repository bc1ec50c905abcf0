#pragma once

// How the stores change while the player is away.

#include <span>

#include "objects/stores/store.h"

namespace duskmoor {

/// The turnovers that fill an empty store.
inline constexpr int turnovers_to_fill_store = 10;

/// What a store restocks from, the likelier kinds repeated; empty for one that has no such list.
std::span<const kind_key> store_stock_kinds(store_kind kind);

/// Looks up every store's `sale_table` among the loaded kinds.
void build_store_sale_tables();

/// Empties a store and gives it an owner, for a new character.
void reset_store(store_kind kind);

/// Sells some stock off and brings in new; nothing for the home, hall, pawnbroker and guild.
void turn_over_store_stock(store_kind kind);

/// Gives a store a new owner, who puts the stock on sale; nothing for the same four.
void replace_store_owner(store_kind kind);

/// Hands stolen goods to the black market; they are lost if it has no room.
void put_in_black_market(const object& item);

}  // namespace duskmoor
