/*
 * Opens the Qt desktop and runs the front end on it, passing on the first argument or else an
 * empty string.
 */
#include "base/exits.h"
#include "base/termination_signals.h"
#include "frontend/platform/qt/qt_desktop.h"
#include "frontend/win/front_end.h"

/// Usage: duskmoor [SAVEFILE]
int main(int argc, char** argv) {
    using namespace duskmoor;

    if (argc > 0) program_name = argv[0];
    const termination_signal_catcher signals;
    const std::unique_ptr<desktop> screen = open_qt_desktop();
    front_end_start(*screen);
    front_end_run(argc > 1 ? argv[1] : "");
}
