#pragma once

namespace duskmoor {

/// Floods the player's surroundings, sweeping away objects and whatever cannot swim.
void call_deluge();

}  // namespace duskmoor
