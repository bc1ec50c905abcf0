#pragma once

// A logout or a shut-down asks the program to end with SIGTERM or SIGHUP, and Ctrl-C in the terminal that
// started it with SIGINT. Ending at once would lose all play since the last save, so the signal is only
// noted, and the next wait for a key saves and ends.

#include <signal.h>

#include <array>

namespace duskmoor {

/// SIGTERM, SIGHUP and SIGINT.
inline constexpr int termination_signal_count = 3;

/// While it lives, SIGTERM, SIGHUP and SIGINT only note that the program is asked to end; then it puts back
/// what the signals did before.
class [[nodiscard]] termination_signal_catcher {
public:
    termination_signal_catcher();
    ~termination_signal_catcher();

    termination_signal_catcher(const termination_signal_catcher&) = delete;
    termination_signal_catcher& operator=(const termination_signal_catcher&) = delete;

private:
    std::array<struct sigaction, termination_signal_count> previous_{};
};

/// Whether a signal has asked the program to end.
bool termination_requested();

/// Becomes readable when a signal asks the program to end, so that a wait of the system's own can wake
/// for it; -1 while no catcher lives.
int termination_wake_descriptor();

/// Empties the wake-up descriptor of bytes that no signal wrote, so that a wait that woke for them can
/// wait again; after a signal it stays readable.
void ignore_false_wake_up();

/// Called by each wait for a key before it waits. Once a signal has asked the program to end, this
/// runs `game_hooks.end_for_signal`, which does not return; it returns true only while that is under way,
/// and then the wait must give up at once rather than wait.
bool ending_for_signal();

/// Asks the program to end as the signals do, for a loss that no signal tells of.
void request_termination();

/// Forgets a signal that has come, as a program that has just started.
void forget_termination_request();

}  // namespace duskmoor
