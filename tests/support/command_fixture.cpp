/*
 * Runs one command on prepared keys and gathers the messages that it logs. `perform` first resets
 * what an earlier command could leave behind, then runs the command, cuts its messages out of the
 * log and refreshes the view.
 */
#include "support/command_fixture.h"

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/keymaps.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/options.h"
#include "commands/movement.h"
#include "world/game_state.h"

namespace duskmoor {

Command::Command() {
    for (char digit = '1'; digit <= '9'; ++digit)
        keymap_set(keyset::standard, digit, std::string{';', digit});
    options.flush_failure = false;
    player.skill_search = 0;
}

int Command::perform(const std::function<void()>& command, std::string_view keys) {
    constexpr std::string_view divider = "(a command begins)";
    message_log_add(divider);
    message_pending = false;
    action_cost = 0;
    stored_direction = direction::none;
    cmd_repeat_process();

    type(keys);
    command();
    cmd_count = 0;

    said.clear();
    // Age 0 is the newest message, so prepending puts the oldest first: "B." and then "A." become
    // "A. B.". The divider logged above ends the walk.
    for (int age = 0; !message_log_text(age).starts_with(divider); ++age) {
        said = message_log_text(age) + (said.empty() ? "" : " ") + said;
    }
    look_around();
    return action_cost;
}

int Command::walk(std::string_view keys) {
    return perform([] { walk_command(false); }, keys);
}

}  // namespace duskmoor
