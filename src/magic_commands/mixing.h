#pragma once

namespace duskmoor {

/// Pours two potions together.
void mix_potions_command();

}  // namespace duskmoor
