#pragma once

namespace duskmoor {

enum class corruption;

/// Tries the power of a corruption, which must give one.
void use_corruption_power(corruption source);

}  // namespace duskmoor
