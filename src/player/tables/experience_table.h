#pragma once

namespace duskmoor {

/// The experience that the character needs to advance beyond `level`, 1 to 50.
int experience_to_advance(int level);

}  // namespace duskmoor
