#pragma once

namespace duskmoor {

/// Draws the known powers of the weapon, the temporary effects and the nuisances of the equipment.
void draw_effects_page();

}  // namespace duskmoor
