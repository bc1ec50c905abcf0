#include "soak/robot.h"

#include <sys/time.h>

#include <algorithm>
#include <iostream>

#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/input/read_key.h"
#include "base/program_state.h"
#include "base/scoped_value.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "soak/consistency.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// After so many answers to one command the robot only wants out, and after so many more it is trapped.
constexpr int patient_answers = 60;
constexpr int escape_attempts = 300;

constexpr int most_polls_waited = 150;

/// Ends the process unless the next key is asked for in time. It counts the processor's time and not
/// the clock's, so a busy machine cannot cause it.
void wind_watchdog() {
    constexpr itimerval allowance{.it_value = {.tv_sec = 60}};
    ::setitimer(ITIMER_PROF, &allowance, nullptr);
}

/// In a store Escape is a command, and arbitrary keys may have given it a keymap.
std::string keys_to_escape() {
    return waiting_for_command && keymap_action(active_keyset(), key::escape) ? "\\\033" : "\033";
}

/// Macros made by arbitrary keys may have taken over the keys above.
bool has_barred_its_own_way_out() { return macro_begins_with(key::escape) || macro_begins_with('\\'); }

}  // namespace

robot::robot(game_driver& game, memory_terminal& screen, game_record& record)
    : mood(record.seed * keys_per_game + record.sittings), game_(game), screen_(screen), record_(record) {
    screen_.on_poll = [this] { interrupt_now_and_then(); };
    screen_.on_wait = [this] { do_the_deed(); };
    wind_watchdog();
}

robot::~robot() {
    screen_.on_poll = nullptr;
    screen_.on_wait = nullptr;
}

/// Runs on the game's side, where the game waits for a key and may ask for more.
void robot::do_the_deed() {
    // Messages may ask for a key in the middle of a monster's turn; the deed waits for the map's prompt.
    if (!deed_ || !waiting_for_command || screen_busy) return;
    const std::function<void()> deed = std::exchange(deed_, nullptr);
    // Whatever the deed asks is a question within a command, not the next command.
    const scoped_value within_a_command(waiting_for_command, false);
    deed();
    died_in_a_deed_ = player_is_dead;
}

void robot::note(char key) {
    if (traces)
        std::cout << record_.key_count << ' ' << screen_.row(0) << " <" << keys_to_text({&key, 1}) << '>'
                  << std::endl;
    record_.keys[record_.key_count++] = key;
}

/// A long rest, run or roll of the dice looks for a key as it goes.
void robot::interrupt_now_and_then() {
    if (--polls_until_interruption_ != 0 || !record_.has_keys_left()) return;
    polls_until_interruption_ = most_polls_waited;
    note(key::escape);
    term_enqueue_key(key::escape);
}

void robot::press(char key) {
    if (game_.has_quit() || !record_.has_keys_left()) throw sitting_over{};
    if (key == 'A' || key::is_enter(key))
        has_forced_figures |= screen_.row(0).starts_with(key == 'A' ? "Debug Command" : "Enter new '");
    note(key);
    polls_until_interruption_ = mood.between(10, most_polls_waited);
    wind_watchdog();
    game_.press({&key, 1});

    if (!game_.awaits_command() || died_in_a_deed_) return;
    record_.deepest_level = std::max(record_.deepest_level, current_depth);
    check_consistency();
}

void robot::type(std::string_view keys) {
    for (const char key : keys) {
        while (screen_.shows_more()) press(mood.key_of(" \r\033"));
        press(key);
    }
}

void robot::command(std::string_view keys, intention intent) {
    if (keymap_action(active_keyset(), keys.front())) press('\\');
    press(keys.front());
    for (const char& key : keys.substr(1)) {
        if (!game_.awaits_command()) type({&key, 1});
    }
    finish_command(std::move(intent));
}

void robot::make_happen(std::function<void()> deed) {
    // Only the map has a command that does nothing; a store takes the space for a command of its own.
    if (screen_busy || player_is_dead) return;
    // The game is waiting already, so the deed comes at its next prompt: after this command.
    deed_ = std::move(deed);
    command(" ");
    deed_ = nullptr;
    // The game looks for a death only after a command, and meanwhile waits for one as usual.
    if (died_in_a_deed_) command(" ");
    died_in_a_deed_ = false;
}

void robot::command(int count, std::string_view keys) {
    type('0' + std::to_string(count));
    command(keys);
}

void robot::finish_command(intention intent) {
    for (int answers = 0; !game_.awaits_command();) {
        if (screen_.shows_more()) {
            press(mood.key_of(" \r\033"));
        } else if (++answers <= patient_answers || !character_exists) {
            type(answer_prompt(screen_, intent, mood));
        } else if (answers <= patient_answers + escape_attempts || has_barred_its_own_way_out()) {
            // Some prompts insist on an answer.
            type(mood.one_in(4) ? answer_prompt(screen_, intent, mood) : keys_to_escape());
        } else {
            throw fault("Escape does not lead out of this screen");
        }
    }
}

}  // namespace duskmoor
