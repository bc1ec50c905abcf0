// Plays the real game by keys, to find faults: soak [--seed N] [--seconds S] [--games G] [--trace]
//
// Game after game is played, with the seeds N, N + 1 and so on, until S seconds have passed (60 unless
// G is given) or G games are over. A seed always gives the same game. --trace prints every key.
// The last line sums up, and the exit status is 1 if there was a fault.

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>

#include "base/exits.h"
#include "base/file_handle.h"
#include "base/input/key_notation.h"
#include "files/scores/score_file.h"
#include "headless/arguments.h"
#include "headless/game_driver.h"
#include "headless/temporary_lib.h"
#include "soak/confinement.h"
#include "soak/game_record.h"
#include "soak/sitting.h"

namespace duskmoor {
namespace {

struct soak_settings {
    std::uint32_t seed = 1;
    std::uint32_t seconds = 0;  ///< 0 for no limit, and likewise `games`.
    std::uint32_t games = 0;
    bool traces = false;
};

std::optional<soak_settings> read_arguments(std::span<char*> arguments) {
    soak_settings settings;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view name = *next++;
        std::uint32_t* const number = name == "--seed"      ? &settings.seed
                                      : name == "--seconds" ? &settings.seconds
                                      : name == "--games"   ? &settings.games
                                                            : nullptr;
        if (name == "--trace") {
            settings.traces = true;
        } else if (!number || next == arguments.end() || !read_number(*next++, *number)) {
            return std::nullopt;
        }
    }
    if (settings.seconds == 0 && settings.games == 0) settings.seconds = 60;
    return settings;
}

/// A record that outlives the processes which write to it.
game_record& make_shared_record() {
    void* const memory =
        ::mmap(nullptr, sizeof(game_record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return *std::construct_at(static_cast<game_record*>(memory));
}

/// The signal of the robot's watchdog. Aborting gives the sanitizers the chance to say where the game is.
void report_hang(int) {
    constexpr std::string_view complaint = "A command does not return.\n";
    [[maybe_unused]] const auto written = ::write(STDERR_FILENO, complaint.data(), complaint.size());
    std::abort();
}

/// The game and the robot take turns at every key, which is much cheaper on one processor.
void stay_on_this_processor() {
    cpu_set_t only{};
    CPU_SET(::sched_getcpu(), &only);
    ::sched_setaffinity(0, sizeof only, &only);
}

[[noreturn]] void run_as_child(const soak_table& table) {
    stay_on_this_processor();
    std::signal(SIGPROF, report_hang);
    try {
        const confinement to_own_lib(table.lib.path());
        play_sitting(table);
    } catch (const std::exception& failure) {
        std::cerr << table.screen.text() << failure.what() << std::endl;
        std::_Exit(EXIT_FAILURE);
    }
#ifdef __SANITIZE_ADDRESS__
    std::_Exit(EXIT_SUCCESS);  // The search for leaks would take as long as five hundred keys.
#else
    std::exit(EXIT_SUCCESS);  // A coverage build writes its counts now.
#endif
}

/// Each sitting has a process of its own, as with a real player, so that a crash ends nothing else.
bool sitting_ends_well(const soak_table& table) {
    ++table.record.sittings;
    const pid_t child = ::fork();
    if (child == 0) run_as_child(table);

    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) < 0) throw std::runtime_error("cannot start a process");
    if (WIFSIGNALED(status)) std::cerr << ::strsignal(WTERMSIG(status)) << std::endl;
    return status == 0;
}

void report_fault(const game_record& record) {
    std::cout << "FAULT in sitting " << record.sittings << " at key " << record.key_count
              << "; to see it again: soak --seed " << record.seed << " --games 1 --trace\n"
              << "keys: " << keys_to_text(record.keys_pressed()) << std::endl;
}

int soak(const soak_settings& settings) {
    const auto start = std::chrono::steady_clock::now();
    const auto time_is_up = [&] {
        return settings.seconds != 0 &&
               std::chrono::steady_clock::now() - start >= std::chrono::seconds(settings.seconds);
    };

    const temporary_lib startup_lib;
    memory_terminal screen;
    game_driver game(screen);
    game.patience = std::chrono::hours(1);  // The robot has a fairer watchdog.
    game_record& record = make_shared_record();

    std::int64_t keys = 0;
    std::uint32_t games = 0;
    int deepest_level = 0;
    int faults = 0;
    for (; (settings.games == 0 || games < settings.games) && !time_is_up(); ++games) {
        // No game finds what another has left, but each has the empty score file that start-up makes.
        const temporary_lib lib;
        static_cast<void>(handle_create(score_file_path()));
        record = {.seed = settings.seed + games};
        bool is_sound = true;
        while (is_sound && record.has_keys_left())
            is_sound = sitting_ends_well({game, screen, lib, record, settings.traces});

        keys += record.key_count;
        deepest_level = std::max(deepest_level, record.deepest_level);
        faults += is_sound ? 0 : 1;
        if (!is_sound) report_fault(record);
    }

    std::cout << keys << " keys, " << games << " games, deepest level " << deepest_level << ", " << faults
              << " faults\n";
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace duskmoor

/// A failed assertion or a hang comes with its stack, as the sanitizer's own findings do.
extern "C" const char* __asan_default_options() {
    return "handle_abort=1:quarantine_size_mb=16:malloc_context_size=8";
}

int main(int argc, char* argv[]) {
    using namespace duskmoor;

    program_name = "soak";
    const std::optional<soak_settings> settings = read_arguments({argv + 1, argv + argc});
    if (settings) return soak(*settings);

    std::cerr << "usage: soak [--seed N] [--seconds S] [--games G] [--trace]\n";
    return 2;
}
