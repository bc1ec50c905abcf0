#pragma once

#include "frontend/platform/desktop.h"

namespace duskmoor {

/// The desktop on which the program runs; set first of all.
inline desktop* host = nullptr;

/// The start-up has finished, so that a game can begin.
inline bool frontend_ready = false;

}  // namespace duskmoor
