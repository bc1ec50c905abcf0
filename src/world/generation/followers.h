#pragma once

namespace duskmoor {

/// Brings the player's companions onto a new level, as near to the player as there is room.
/// One for which there is no room at all is lost.
void put_followers_near_player();

}  // namespace duskmoor
