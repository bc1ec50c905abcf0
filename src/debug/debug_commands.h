#pragma once

namespace duskmoor {

/// Reads the key of a debug command and performs it. Takes no game time.
void run_debug_command();

}  // namespace duskmoor
