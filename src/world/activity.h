#pragma once

// What the player goes on doing from turn to turn without a key.

namespace duskmoor {

/// Values of `rest_counter` for a rest with a goal.
inline constexpr int rest_until_healed = -1;    ///< Hit points and mana are full.
inline constexpr int rest_until_restored = -2;  ///< Those, and every ailment is over.

/// Turns of rest left, or one of the goals; 0 when not resting.
inline int rest_counter = 0;

/// Steps of the run left; 0 when not running.
inline int run_counter = 0;

/// How many more times the current command is repeated.
inline int repeat_counter = 0;

/// Whether an interruption also ends search mode.
enum class search_mode { keep, stop };

/// Ends resting, running and repeating.
void interrupt_activity(search_mode searching = search_mode::keep);

}  // namespace duskmoor
