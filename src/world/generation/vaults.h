#pragma once

#include "base/position.h"

namespace duskmoor {

struct vault;

/// Builds a random lesser vault, of at most 22 rows by 33 columns.
void lesser_vault_room(position centre);

/// Builds a random greater vault, of at most 44 rows by 66 columns.
void greater_vault_room(position centre);

/// Builds and stocks a vault from its plan, which must be complete and fit on the level.
void vault_from_text_map(position centre, const vault& plan);

}  // namespace duskmoor
