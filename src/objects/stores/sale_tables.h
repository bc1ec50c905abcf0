#pragma once

// What each store restocks from.

#include <span>

#include "objects/stores/store.h"

namespace duskmoor {

struct sale_row {
    kind_key ware;
    int weight;  ///< How often it is drawn, relative to the store's other wares.
};

/// A store's wares; none for the black market and for those that only keep what the player brings.
std::span<const sale_row> store_stock_kinds(store_kind kind);

/// Looks up every store's `sale_table` among the loaded kinds, leaving out the wares that have none.
void build_store_sale_tables();

}  // namespace duskmoor
