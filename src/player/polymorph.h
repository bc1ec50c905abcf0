#pragma once

namespace duskmoor {

/// Twists the character's body at random; it may even change his race.
void change_player_form();

}  // namespace duskmoor
