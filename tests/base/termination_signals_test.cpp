/*
 * Checks that SIGTERM, SIGHUP and SIGINT are noted while a termination_signal_catcher lives, and
 * that its end puts back the old actions. A noted signal shows in two ways, through
 * termination_requested and through a descriptor that becomes readable, so that a wait in poll can
 * end. Each test sets a known action first, raises the signal in its own process and reads the
 * action again after the catcher is gone.
 */
#include "base/termination_signals.h"

#include <gmock/gmock.h>
#include <poll.h>

#include <csignal>

namespace duskmoor {
namespace {

using signal_action = void (*)(int);

signal_action action_of(int signal_number) {
    struct sigaction current {};
    // With a null new action, sigaction just reports the current one.
    sigaction(signal_number, nullptr, &current);
    return current.sa_handler;
}

bool wake_descriptor_is_readable() {
    // A timeout of 0 makes poll return at once, so a descriptor with nothing to read gives false
    // and not a hang.
    pollfd wake{.fd = termination_wake_descriptor(), .events = POLLIN, .revents = 0};
    return poll(&wake, 1, 0) == 1;
}

/// Gives a signal an action for the test, and puts the old one back.
class scoped_action {
public:
    scoped_action(int signal_number, signal_action action)
        : signal_number_(signal_number), previous_(std::signal(signal_number, action)) {}
    ~scoped_action() { std::signal(signal_number_, previous_); }

    scoped_action(const scoped_action&) = delete;
    scoped_action& operator=(const scoped_action&) = delete;

private:
    int signal_number_;
    signal_action previous_;
};

TEST(TerminationSignals, AreNotedAndWakeUntilTheCatcherEnds) {
    for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        // The tests may themselves run with SIGHUP or SIGINT ignored, and the catcher leaves an
        // ignored signal alone.
        const scoped_action default_action(signal_number, SIG_DFL);
        {
            const termination_signal_catcher signals;
            EXPECT_FALSE(termination_requested());
            EXPECT_FALSE(wake_descriptor_is_readable());
            std::raise(signal_number);
            // The second signal checks that one call to forget_termination_request clears the
            // descriptor however often it was woken.
            std::raise(signal_number);
            EXPECT_TRUE(termination_requested()) << signal_number;
            EXPECT_TRUE(wake_descriptor_is_readable()) << signal_number;

            // A signal stays noted until a game forgets it.
            ignore_false_wake_up();
            EXPECT_TRUE(wake_descriptor_is_readable());
            forget_termination_request();
            EXPECT_FALSE(termination_requested());
            EXPECT_FALSE(wake_descriptor_is_readable());
        }
        EXPECT_EQ(action_of(signal_number), SIG_DFL) << signal_number;
        EXPECT_EQ(termination_wake_descriptor(), -1);
    }
}

TEST(TerminationSignals, IgnoredAsByNohupOrForAJobInTheBackgroundStayIgnored) {
    for (const int signal_number : {SIGHUP, SIGINT}) {
        const scoped_action ignored(signal_number, SIG_IGN);
        {
            const termination_signal_catcher signals;
            // Had the catcher replaced SIG_IGN, this signal would be noted.
            std::raise(signal_number);
            EXPECT_FALSE(termination_requested()) << signal_number;
        }
        EXPECT_EQ(action_of(signal_number), SIG_IGN) << signal_number;
    }
}

}  // namespace
}  // namespace duskmoor
