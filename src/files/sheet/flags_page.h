#pragma once

#include "data/object_flags.h"

namespace duskmoor {

/// Draws what makes up each stat, and the grids of what the equipment and the character resist.
void draw_flags_page();

/// What the sheet shows as the character's own, apart from any equipment.
object_flags sheet_intrinsic_flags();

}  // namespace duskmoor
