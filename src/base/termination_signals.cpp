#include "base/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/game_hooks.h"

namespace duskmoor {
namespace {

constexpr std::array<int, termination_signal_count> termination_signals = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t signal_came = 0;

// The handler may run at any moment, so it reads nothing else.
volatile std::sig_atomic_t wake_write_end = -1;
int wake_read_end = -1;

/// The game is saving and ending for a signal; a wait meanwhile must not wait.
bool ending = false;

// Only what a signal handler may safely do: a flag, and a byte into a pipe that never blocks.
void note_termination(int) {
    const int saved_error = errno;
    signal_came = 1;
    if (wake_write_end >= 0) {
        constexpr char wake_byte = 0;
        // A pipe that is full is readable already.
        [[maybe_unused]] const ssize_t written = ::write(wake_write_end, &wake_byte, 1);
    }
    errno = saved_error;
}

bool is_ignored(int signal_number) {
    struct sigaction current {};
    return ::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

void drain_wake_pipe() {
    constexpr std::size_t bytes_at_a_time = 64;
    std::array<char, bytes_at_a_time> bytes{};
    while (wake_read_end >= 0 && ::read(wake_read_end, bytes.data(), bytes.size()) > 0) {
    }
}

}  // namespace

termination_signal_catcher::termination_signal_catcher() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) == 0) {
        wake_read_end = ends[0];
        wake_write_end = ends[1];
    }

    struct sigaction noting {};
    noting.sa_handler = note_termination;
    sigemptyset(&noting.sa_mask);
    for (const int signal_number : termination_signals) sigaddset(&noting.sa_mask, signal_number);
    // Whatever the signal interrupts goes on; the waits for a key look at the flag.
    noting.sa_flags = SA_RESTART;
    for (std::size_t index = 0; index < termination_signals.size(); ++index) {
        // A signal that the user had ignored, as with nohup or for a job in the background, stays ignored.
        if (is_ignored(termination_signals[index])) {
            ::sigaction(termination_signals[index], nullptr, &previous_[index]);
        } else {
            ::sigaction(termination_signals[index], &noting, &previous_[index]);
        }
    }
}

termination_signal_catcher::~termination_signal_catcher() {
    for (std::size_t index = 0; index < termination_signals.size(); ++index)
        ::sigaction(termination_signals[index], &previous_[index], nullptr);
    forget_termination_request();
    const int write_end = wake_write_end;
    wake_write_end = -1;
    if (write_end >= 0) ::close(write_end);
    if (wake_read_end >= 0) ::close(wake_read_end);
    wake_read_end = -1;
}

bool termination_requested() { return signal_came != 0; }

void request_termination() { signal_came = 1; }

int termination_wake_descriptor() { return wake_read_end; }

void ignore_false_wake_up() {
    if (!termination_requested()) drain_wake_pipe();
}

bool ending_for_signal() {
    if (!termination_requested()) return false;
    if (ending) return true;
    ending = true;
    game_hooks.end_for_signal();
    return true;
}

void forget_termination_request() {
    signal_came = 0;
    ending = false;
    drain_wake_pipe();
}

}  // namespace duskmoor
