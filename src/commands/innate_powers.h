#pragma once

namespace duskmoor {

/// Uses one of the powers that race, birth sign and corruptions give.
void use_innate_power_command();

}  // namespace duskmoor
