#pragma once

namespace duskmoor {

/// Uses one of the Mindcrafter's powers.
void use_mind_power_command();

/// Lists the powers in the current terminal, a sub-window.
void draw_mind_power_subwindow();

}  // namespace duskmoor
