#pragma once

namespace duskmoor {

/// Gives a dead character its chances to wake in the town: the debug options, and the ritual.
/// Whether it did shows in `player_is_dead`.
void try_to_escape_death();

}  // namespace duskmoor
