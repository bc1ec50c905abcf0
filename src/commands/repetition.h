#pragma once

#include <utility>

#include "base/input/command_request.h"
#include "player/pending_work.h"
#include "world/activity.h"

namespace duskmoor {

/// Whether an attempt at a door, a wall or a trap is worth making again.
enum class progress { done, try_again };

/// Turns the count that was typed with a command into repetitions of it.
inline void start_repetition() {
    if (cmd_count == 0) return;
    repeat_counter = std::exchange(cmd_count, 0) - 1;
    request(REDRAW_STATE);
}

}  // namespace duskmoor
