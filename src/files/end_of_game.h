#pragma once

namespace duskmoor {

/// Retires or kills the character, once the player has confirmed it.
void confirm_retire_or_suicide();

/// Ends play: saves a living character, and buries and scores a dead one.
void finish_game();

}  // namespace duskmoor
