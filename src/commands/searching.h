#pragma once

namespace duskmoor {

/// One search of the player's grid and those around it for traps, secret doors and trapped chests.
void search_surroundings();

/// The searching that goes with a step or a pause: now and then by itself, and always in search mode.
void search_in_passing();

}  // namespace duskmoor
