#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Lists and describes the spells of a book; asks for one when none is given.
void browse_book_command(std::optional<item_ref> item = std::nullopt);

}  // namespace duskmoor
