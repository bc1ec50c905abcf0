#pragma once

namespace duskmoor {

/// Tells the hour and the day, and how high the sun stands.
void time_of_day_command();

}  // namespace duskmoor
