#pragma once

namespace duskmoor {

/// The front end's settings can force one keyset on every character; the roguelike one wins.
inline bool force_original = false;
inline bool force_roguelike = false;

/// Creates a character, or loads the one at `savefile_path`, and plays until the program ends.
[[noreturn]] void start_and_run_game(bool new_game);

}  // namespace duskmoor
