#pragma once

// Undoing what a game, or a whole run of the program, leaves behind. A real process plays one game
// and ends, so only the tools and tests that play many in one process need these.

namespace duskmoor {

/// Forgets the game in progress: its character, its level and what stands on it.
/// The definitions, options and lib paths stay, so that another game can begin at once.
void forget_game();

/// Puts every part of the game's state back as a program that has just started has it: no game,
/// no definitions, no lib paths or terminals, default options and colours, no keymaps, macros,
/// messages or hooks, and an unseeded random sequence.
void reset_game_state();

}  // namespace duskmoor
