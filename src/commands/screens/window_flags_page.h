#pragma once

namespace duskmoor {

/// Lets the player choose what each sub-window shows.
void edit_window_flags();

}  // namespace duskmoor
