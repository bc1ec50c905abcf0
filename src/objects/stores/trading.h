#pragma once

// Goods crossing the counter, or the threshold of the home.

#include "objects/inventory.h"
#include "objects/stores/store_screen.h"

namespace duskmoor {

/// Asks for something in stock and buys it, or at home takes it.
void buy_from_store(store_view& view);

/// Asks for something carried and sells it, or at home leaves it.
void sell_to_store(store_view& view);

/// Moves carried items into the home, which must have room for them.
void leave_at_home(store_view& home, slot place, int quantity);

}  // namespace duskmoor
