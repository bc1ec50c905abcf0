#pragma once

namespace duskmoor {

/// Collects the gold on the player's grid, and picks up or merely names everything else there.
void handle_objects_underfoot(bool pick_up);

}  // namespace duskmoor
