#pragma once

#include <functional>
#include <string>

#include "support/objects_fixture.h"

namespace duskmoor {

/// Runs single commands on a drawn level as the game loop would, but with no monster taking its turn.
/// The digits are directions, and the player finds nothing without a skill that the test gives.
class Command : public Objects {
protected:
    Command();

    /// Runs a command that is answered with `keys`, and returns the energy that it used.
    int perform(const std::function<void()>& command, std::string_view keys = "");

    /// One step in a keypad direction; the energy that it used.
    int walk(std::string_view keys);

    /// The messages of the last command, separated by blanks.
    std::string said;
};

}  // namespace duskmoor
