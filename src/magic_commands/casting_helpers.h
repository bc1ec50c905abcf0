#pragma once

namespace duskmoor {

/// Reworks the player's cuts and lost hit points, for better or worse.
void reshape_wounds();

}  // namespace duskmoor
