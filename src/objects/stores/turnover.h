#pragma once

// How the stores change while the player is away.

#include "objects/stores/store.h"

namespace duskmoor {

/// Empties a store and gives it an owner, for a new character.
void reset_store(store_kind kind);

/// Sells some stock off and brings in new; nothing for the home, hall, pawnbroker and guild.
void turn_over_store_stock(store_kind kind);

/// Fills an empty store by turning its stock over again and again.
void fill_store(store_kind kind);

/// One turnover for every store.
void turn_over_all_stores();

/// Gives a store a new owner, who puts the stock on sale; nothing for the same four.
void replace_store_owner(store_kind kind);

/// The odds against a new owner, whenever there might be one.
inline constexpr int owner_change_rarity = 21;

/// Hands stolen goods to the black market; they are lost if it has no room.
void put_in_black_market(const object& item);

}  // namespace duskmoor
