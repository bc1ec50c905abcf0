/*
 * Ignores two signals for the whole process, so one call suffices.
 */
#include "base/write_signals.h"

#include <csignal>

namespace duskmoor {

void ignore_write_signals() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace duskmoor
