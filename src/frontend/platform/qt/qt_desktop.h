#pragma once

#include <memory>

#include "frontend/platform/desktop.h"

namespace duskmoor {

/// Connects to the player's display. Without one it says so and ends the process.
std::unique_ptr<desktop> open_qt_desktop();

}  // namespace duskmoor
