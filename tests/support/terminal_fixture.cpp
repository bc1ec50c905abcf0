/*
 * Sets up the terminal that records the screen at each wait for a key, and reads the message log
 * back.
 */
#include "support/terminal_fixture.h"

#include "base/message_log.h"
#include "base/program_state.h"

namespace duskmoor {

Terminal::Terminal() {
    character_exists = true;
    terminal.dismisses_more = true;
    terminal.on_wait = [this] {
        if (terminal.dismisses_more && terminal.shows_more()) return;
        screens_seen.push_back(screen_text());
        prompts_seen.push_back(screen_row(0));
    };
}

std::vector<std::string> Terminal::messages() {
    std::vector<std::string> texts;
    // Age 0 is the newest message, so counting down puts the oldest first.
    for (int age = message_log_count() - 1; age >= 0; --age) texts.push_back(message_log_text(age));
    return texts;
}

std::string Terminal::last_message() { return message_log_text(0); }

}  // namespace duskmoor
