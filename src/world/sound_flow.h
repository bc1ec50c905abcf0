#pragma once

namespace duskmoor {

/// How many steps the sound of the player carries.
inline constexpr int max_flow_cost = 32;

/// The number of the latest flood; the grids that it reached bear it as their stamp.
inline int flow_pass = 0;

/// Floods the level from the player's grid, so that monsters can follow the sound.
void recompute_sound_flow();

/// Wipes the traces of all floods.
void forget_sound_flow();

}  // namespace duskmoor
