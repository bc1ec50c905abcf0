#pragma once

namespace duskmoor {

/// Tidies the pack, then does all other pending work.
void catch_up_on_work();

/// Lets the player act for as long as their energy lasts, or until the level is over.
void run_player_phase();

}  // namespace duskmoor
