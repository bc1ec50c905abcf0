#pragma once

// The record of the last command and of the answers to its prompts, which 'n' plays again.
// A prompt first asks the record for its answer; failing that it asks the player and records that.

#include <optional>

namespace duskmoor {

/// At the start of each command: replays the record for 'n', or begins a new one.
void cmd_repeat_process();

/// Forgets the last command, so that 'n' has nothing to repeat.
void cmd_repeat_clear();

/// Records an answer, unless the record is full.
void cmd_repeat_put_number(int number);
void cmd_repeat_put_key(char key);

/// The next recorded answer, if one is left.
std::optional<int> cmd_repeat_get_number();
std::optional<char> cmd_repeat_get_key();

/// Forgets the answer just read, and all after it, because it no longer fits.
void cmd_repeat_step_back();

}  // namespace duskmoor
