#pragma once

namespace duskmoor {

struct window_record;

/// The game waits for a key in the main window's terminal.
inline bool game_waits_for_key = false;

/// Sets up the record's terminal to draw into its window, and enters it in `term_table`.
void window_attach_term(window_record& record);

}  // namespace duskmoor
