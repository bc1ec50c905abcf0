#pragma once

#include "base/input/keys.h"
#include "base/position.h"

namespace duskmoor {

inline constexpr int largest_command_count = 9999;

/// The command being carried out, after keymaps.
inline char command_key = key::none;

/// How often the command is to be repeated; 0 when no count was given.
inline int cmd_count = 0;

/// The direction given to the command, which its repetitions use again.
inline direction stored_direction = direction::none;

/// A key that the next `read_command` takes in place of one from the keyboard.
inline char cmd_queued = key::none;

enum class command_place { dungeon, store };

/// Reads one command, with its count, escapes and keymap, into `command_key` and `cmd_count`.
/// A command that a worn item's inscription guards becomes a space unless the player confirms it.
void read_command(command_place place = command_place::dungeon);

}  // namespace duskmoor
