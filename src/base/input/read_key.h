#pragma once

#include <optional>
#include <string>

#include "base/input/keys.h"

namespace duskmoor {

// These four hold for one call of `read_key`, which clears them.

/// Return `key::none` rather than wait.
inline bool key_no_wait = false;
/// Return the key as it came, without macros or special-key sequences.
inline bool key_raw = false;
/// The key will be a command, so the cursor may stay hidden and the front end may save the game.
inline bool waiting_for_command = false;
/// Drop whatever was typed ahead.
inline bool input_flush_pending = false;

/// What is left of the keymap text that is being delivered. It is still set, though empty, while
/// the text's last key is handled, so that no keymap applies to that key either.
inline std::optional<std::string> keymap_pending;

/// From its first look at the key queue, a wait for a key is under way, with the game standing as it will
/// while the wait blocks; a poll for a key is not one.
inline bool key_wait_under_way = false;

/// The next key of a keymap text or of the main window, after macros. Refreshes before it waits.
char read_key();

/// A key that has been typed already, if there is one.
std::optional<char> poll_key();

/// Forgets every key and keymap text that is on its way, as before the first key.
void reset_key_reading();

/// Makes the next `read_key` drop whatever was typed ahead.
inline void input_flush_request() { input_flush_pending = true; }

}  // namespace duskmoor
