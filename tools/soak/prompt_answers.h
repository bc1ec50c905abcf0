#pragma once

// Reading the screen as a player would, to find an answer that the game is likely to take.

#include <optional>
#include <string>

#include "objects/item_ref.h"
#include "soak/whim.h"

namespace duskmoor {

class memory_terminal;

/// What the robot has in mind for the questions of its command.
struct intention {
    std::optional<item_ref> item;
    std::string menu_entry;
};

/// Keys for whatever the game is asking. The parts of `intent` that they fulfil are struck off.
std::string answer_prompt(const memory_terminal& screen, intention& intent, whim& mood);

/// Any key at all, the printable ones most often.
char arbitrary_key(whim& mood);

}  // namespace duskmoor
