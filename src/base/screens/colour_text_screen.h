#pragma once

// A colour text screen is a file of 24 rows of up to 79 characters, an empty line, and 24 rows
// with the letter of each character's colour.

#include <string_view>

namespace duskmoor {

/// Saves the screen, sets `screen_busy` and draws the file, which stays until `restore_saved_screen`.
/// False, with nothing changed and nothing to restore, when the file cannot be opened.
bool show_colour_text_screen(std::string_view directory, std::string_view file_name);

/// Brings back what `show_colour_text_screen` covered, and clears `screen_busy`.
void restore_saved_screen();

/// Shows the file until the player dismisses it; does nothing when it cannot be opened.
void view_colour_text_screen(std::string_view directory, std::string_view file_name);

/// Writes the screen to "dump.txt" in the pref directory.
void save_screen_dump_command();

/// Shows the last screen dump until the player dismisses it, and waits for that key even without one.
void show_dump_file_command();

}  // namespace duskmoor
