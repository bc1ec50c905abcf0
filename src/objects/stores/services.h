#pragma once

// What stores offer besides goods.

#include <string_view>

#include "objects/stores/store.h"

namespace duskmoor {

/// The service's entry in the list of commands; empty for a store that has none.
std::string_view service_label(store_kind kind);

/// Settles the price of a store's service, and performs it.
void use_store_service(store_kind kind);

}  // namespace duskmoor
