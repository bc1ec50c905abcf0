#pragma once

namespace duskmoor {

/// Builds the level for `current_depth`, with the player and their companions on it.
/// The objects and the hostile monsters of the old level must be gone.
void generate_level();

/// Makes one try at that; false when the level is not fit to play and has been emptied again.
/// With `may_be_boring` a dull level passes even under the option `auto_scum`.
bool try_to_generate_level(bool may_be_boring);

}  // namespace duskmoor
