// Plays the game without a window: replay [--seed N] [--lib DIR] [--open SAVEFILE]
//
// Each line of the standard input is keys in the notation of the preference files (\e, \r, \s, ^X).
// When they are used up, the screen is printed, followed by a line "--". Nothing is saved at the end
// of the input. The same seed and keys always give the same screens. SIGTERM, SIGHUP and SIGINT make the
// game save and end at its wait for the next line, as the window's game does at its wait for a key.

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iostream>

#include "base/exits.h"
#include "base/input/key_notation.h"
#include "base/lib_paths.h"
#include "base/termination_signals.h"
#include "headless/arguments.h"
#include "headless/game_driver.h"
#include "headless/temporary_lib.h"

namespace duskmoor {
namespace {

struct replay_settings {
    std::uint32_t seed = 1;
    std::string lib;
    std::string savefile;
};

std::optional<replay_settings> read_arguments(std::span<char*> arguments) {
    replay_settings settings;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--lib") {
            settings.lib = arguments[1];
        } else if (name == "--open") {
            settings.savefile = arguments[1];
        } else if (name != "--seed" || !read_number(arguments[1], settings.seed)) {
            return std::nullopt;
        }
    }
    if (!arguments.empty()) return std::nullopt;
    return settings;
}

/// Waits until a line can be read, the input ends, or a signal asks the program to end.
void wait_for_input() {
    std::array<pollfd, 2> sources{{{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0},
                                   {.fd = termination_wake_descriptor(), .events = POLLIN, .revents = 0}}};
    while (std::cin.rdbuf()->in_avail() == 0 && !termination_requested()) {
        if (::poll(sources.data(), sources.size(), -1) < 0 && errno != EINTR) return;
        if (sources[0].revents != 0) return;
        ignore_false_wake_up();
    }
}

bool read_line(std::string& line) {
    wait_for_input();
    return !termination_requested() && static_cast<bool>(std::getline(std::cin, line));
}

int replay(const replay_settings& settings) {
    std::optional<temporary_lib> own_lib;
    if (settings.lib.empty()) {
        own_lib.emplace();
    } else {
        lib_paths_set(settings.lib);
    }

    // A complaint of the start-up about its caches is not for the script to answer.
    memory_terminal terminal;
    terminal.dismisses_more = true;
    game_driver game(terminal);
    terminal.dismisses_more = false;

    if (settings.savefile.empty()) {
        game.start_new_game(settings.seed);
    } else {
        game.open_savefile(settings.savefile, settings.seed);
    }

    for (std::string line; !game.has_quit() && read_line(line);) {
        game.press(text_to_keys(line));
        std::cout << terminal.text() << "--" << std::endl;
    }
    if (termination_requested()) game.wake();

    if (!game.quit_text()) return EXIT_SUCCESS;
    error_print(*game.quit_text());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace duskmoor

int main(int argc, char* argv[]) {
    using namespace duskmoor;

    program_name = "replay";
    // What is waiting on the standard input must be seen beside the signals' pipe.
    std::ios::sync_with_stdio(false);
    const termination_signal_catcher signals;
    const std::optional<replay_settings> settings = read_arguments({argv + 1, argv + argc});
    if (settings) return replay(*settings);

    std::cerr << "usage: replay [--seed N] [--lib DIR] [--open SAVEFILE]\n";
    return 2;
}
