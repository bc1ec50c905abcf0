#pragma once

#include <cstdint>

namespace duskmoor {

/// The ways in which the character has cheated, one bit each. Debug options keep it out of the scores.
inline std::uint16_t cheat_marks = 0;

inline constexpr std::uint16_t cheated_death_mark = 0x0001;
inline constexpr std::uint16_t debug_mode_mark = 0x0002;

}  // namespace duskmoor
