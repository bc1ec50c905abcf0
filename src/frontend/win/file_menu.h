#pragma once

// Starting, saving and leaving the game. These commands run while the game is reading a key, so it
// can be saved only when that key would be a command.

#include <string_view>

#include "frontend/platform/desktop.h"

namespace duskmoor {

/// A game has been started. It lasts as long as the process.
inline bool game_started = false;

/// Plays the game of a savefile, or ends the program when there is no such file.
[[noreturn]] void play_savefile(std::string_view path);

bool can_save_now();
bool can_exit_now();

/// Tells the player that the game is in the middle of something.
void refuse_for_now();

/// What the open dialog asks for: any file of the save folder.
file_question savefile_question(desktop_window* owner);

void new_game_chosen();
void open_game_chosen();
void save_game_chosen();

/// Saves the character, if there is one, and ends the program unless that failed.
void exit_chosen();

}  // namespace duskmoor
