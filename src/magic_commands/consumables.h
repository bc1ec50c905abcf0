#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Each uses up an item of its type, and asks for one when none is given.
void read_scroll_command(std::optional<item_ref> item = std::nullopt);
void quaff_potion_command(std::optional<item_ref> item = std::nullopt);
void eat_food_command(std::optional<item_ref> item = std::nullopt);

}  // namespace duskmoor
