#pragma once

namespace duskmoor {

/// Take the staircase on which the player stands.
void go_up_stairs_command();
void go_down_stairs_command();

}  // namespace duskmoor
