#pragma once

namespace duskmoor {

/// The slow clock of the game ticks once in so many game turns.
inline constexpr int turns_per_world_step = 10;

/// Whether this is one of the steps in which the slowest things happen, such as digestion.
bool every_tenth_world_step();

/// Lets time work on the town, the monsters, the player and what the player carries.
/// It stops at once if that kills the player.
void run_world_step();

}  // namespace duskmoor
