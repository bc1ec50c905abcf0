#pragma once

// The life of the desktop program. Every way out of it leads through `quit_program`.

#include <string_view>

namespace duskmoor {

class desktop;

/// Opens the windows and loads the game's data.
void front_end_start(desktop& screen);

/// Plays the game of a savefile or, when the path is empty, waits for the player to use the menu.
[[noreturn]] void front_end_run(std::string_view savefile);

/// Destroys the windows with their terminals and fonts, and takes the hooks out of the base library.
void front_end_release();

/// Releases all, and forgets the desktop, the program's files and settings and that a game began,
/// as a program that has just started. Only a process that starts the front end again needs it.
void front_end_reset();

}  // namespace duskmoor
