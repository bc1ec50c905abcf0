#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Each uses a device of its type, and asks for one when none is given.
void zap_rod_command(std::optional<item_ref> item = std::nullopt);
void aim_wand_command(std::optional<item_ref> item = std::nullopt);
void use_staff_command(std::optional<item_ref> item = std::nullopt);

}  // namespace duskmoor
