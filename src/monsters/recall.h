#pragma once

// The monster recall: what the player knows of a race, in words.

#include "data/record_index.h"

namespace duskmoor {

/// Writes the recall text at the cursor of the current terminal, ending with a new line.
void write_race_recall_text(race_index race);

/// Writes the race's name and symbols on row 0 of the current terminal.
void write_recall_header(race_index race);

/// Fills the current terminal, a sub-window, with the recall of a race.
void draw_race_recall_subwindow(race_index race);

/// Writes the recall over the top of the main screen, which the caller saves and restores.
void show_race_recall(race_index race);

}  // namespace duskmoor
