#pragma once

namespace duskmoor {

/// Tells the base library, through `game_hooks`, the little that it needs to know of the game.
void install_game_hooks();

}  // namespace duskmoor
