#pragma once

// What the operating system does for the running program, whatever draws its windows.

#include "frontend/platform/desktop.h"

namespace duskmoor {

/// Asks the system where the program's file is.
program_location locate_own_program();

/// Lets every other program go first, or returns to the normal priority.
void set_own_priority_low(bool low);

}  // namespace duskmoor
