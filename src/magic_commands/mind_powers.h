#pragma once

namespace duskmoor {

/// Uses one of the Mindcrafter's powers.
void use_mind_power_command();

}  // namespace duskmoor
