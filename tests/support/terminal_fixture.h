#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "headless/memory_terminal.h"

namespace duskmoor {

/// A main window in memory. Script the keys with `type`, then call the code that asks for them;
/// when they run out the test fails and shows the screen. Each "-more-" is dismissed by itself.
/// `character_exists` is set, so that messages are logged.
class Terminal : public testing::Test {
protected:
    Terminal();

    void type(std::string_view keys) { terminal.type(keys); }

    /// The screen as it is now; a row has no blanks at its end.
    std::string screen_row(int row) const { return terminal.row(row); }
    std::string screen_text() const { return terminal.text(); }
    colour colour_at(int row, int column) const { return terminal.cell(column, row).attr; }

    /// The logged messages, oldest first. A repeated one appears once, as "You miss. <2x>".
    static std::vector<std::string> messages();
    static std::string last_message();

    memory_terminal terminal;

    /// The whole screen, and its top row, at each moment when the game waited for a key,
    /// bar those at a "-more-" that dismissed itself.
    std::vector<std::string> screens_seen;
    std::vector<std::string> prompts_seen;
};

}  // namespace duskmoor
