#pragma once

namespace duskmoor {

/// Retires or kills the character, once the player has confirmed it.
void confirm_retire_or_suicide();

/// Ends play: takes leave of a living character, which is saved already, and buries and scores a dead one.
void finish_game();

}  // namespace duskmoor
