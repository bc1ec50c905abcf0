#pragma once

namespace duskmoor {

// `save_game_and_report` is declared in world/upward_calls.h.

/// Saves whatever is not saved yet, with no questions, and ends the program.
[[noreturn]] void emergency_save();

}  // namespace duskmoor
