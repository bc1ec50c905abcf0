#pragma once

namespace duskmoor {

/// Lists the debug commands until a key is pressed.
void show_debug_help();

}  // namespace duskmoor
