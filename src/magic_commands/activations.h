#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Calls on the power of a worn item; asks for one when none is given.
void activate_item_command(std::optional<item_ref> item = std::nullopt);

}  // namespace duskmoor
