#pragma once

// Settling a price with an owner. Each haggle gives the whole sum agreed, or none when the player
// gives up or is thrown out.

#include <optional>

#include "objects/stores/prices.h"

namespace duskmoor {

/// For `quantity` items, or a service, at `unit` prices.
std::optional<coins> haggle_to_buy(store_kind kind, price_range unit, int quantity = 1);

/// For `quantity` of the player's items, each like `one`.
std::optional<coins> haggle_to_sell(store_kind kind, const object& one, int quantity);

/// Gold changes hands, and the owner forgives one insult.
void close_deal(store_kind kind, deal side, coins price);

}  // namespace duskmoor
