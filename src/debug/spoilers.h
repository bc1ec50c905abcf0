#pragma once

namespace duskmoor {

/// Offers the spoiler files, which are written into the info directory from the definitions.
void run_spoiler_menu();

}  // namespace duskmoor
