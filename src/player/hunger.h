#pragma once

namespace duskmoor {

// The values of `player.food` at which each level begins.
inline constexpr int food_weak = 500;
inline constexpr int food_hungry = 1000;
inline constexpr int food_normal = 2000;
inline constexpr int food_full = 10000;
inline constexpr int food_gorged = 15000;
inline constexpr int food_limit = 20000;

/// As much as can be eaten without being gorged.
inline constexpr int food_satisfied = food_gorged - 1;

enum class food_level { faint, weak, hungry, normal, full, gorged };

food_level food_level_of(int food);

/// Sets the food counter, held to 0..20000. Tells whether the level changed, which it announces.
bool change_food_counter(int value);

}  // namespace duskmoor
