#pragma once

namespace duskmoor {

/// Lets the player pick a command from the pop-up menu; returns its key, or Escape.
char command_menu_choose();

}  // namespace duskmoor
