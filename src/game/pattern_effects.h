#pragma once

namespace duskmoor {

/// What the Pattern does, each world step, to a player who stands on it.
void feel_the_pattern();

}  // namespace duskmoor
