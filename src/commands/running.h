#pragma once

#include <optional>

#include "base/position.h"

namespace duskmoor {

/// Asks for a direction and starts to run.
void run_command();

/// Starts a run in a direction; with none, takes the next step of the run or ends it.
void advance_run(std::optional<direction> start = std::nullopt);

/// Forgets the way and the walls of the last run.
void forget_run();

}  // namespace duskmoor
