#pragma once

#include <string>

#include "frontend/platform/window_message.h"

namespace duskmoor {

/// What the game gets for a key: its character, or for a special key a sequence that a macro can claim.
std::string keys_for(const key_press& press);

/// Hands a key typed in any window to the main terminal, from which the game reads.
void queue_key_press(const key_press& press);

}  // namespace duskmoor
