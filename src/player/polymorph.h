#pragma once

namespace duskmoor {

/// Reworks the character's cuts and lost hit points, for better or worse.
void reshape_wounds();

/// Twists the character's body at random; it may even change his race.
void change_player_form();

}  // namespace duskmoor
