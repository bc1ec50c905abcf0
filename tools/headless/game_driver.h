#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "headless/memory_terminal.h"

namespace duskmoor {

/// Plays the real game on a terminal in memory, a few keys at a time.
///
/// The game never returns from asking for a key, so it gets a thread of its own. The two threads
/// take turns and never run together: between calls the game stands still, waiting for a key, and
/// the caller may read and change its state. An exception that escapes the game reaches the caller.
class game_driver {
public:
    /// Runs the start-up sequence. The lib paths must be set.
    explicit game_driver(memory_terminal& terminal);
    ~game_driver();

    game_driver(const game_driver&) = delete;
    game_driver& operator=(const game_driver&) = delete;

    /// Each abandons the game in progress, if any, and runs another until it first waits for a key.
    /// The seed stands in for the clock; a savefile brings its own random sequence.
    void start_new_game(std::uint32_t seed);
    void open_savefile(std::string path, std::uint32_t seed);

    /// Presses keys one by one, and returns when the game wants another or has ended.
    void press(std::string_view keys);

    /// One press that sends several keys at once, as an arrow key does.
    void press_at_once(std::string_view keys);

    /// Lets the waiting game look again, without a key: it answers a signal that has come meanwhile.
    void wake();

    /// Whether the game waits for a command with the map on the screen.
    bool awaits_command() const { return awaits_command_; }

    /// Whether the game has ended the program, and with what complaint; none for a normal end.
    bool has_quit() const { return has_quit_; }
    const std::optional<std::string>& quit_text() const { return quit_text_; }

    /// The keys that the game did not live to read.
    std::string keys_left() const;

    /// A game that runs this long without asking for a key has hung, and the program is aborted.
    std::chrono::seconds patience{60};

private:
    enum class side { caller, game };

    void start(bool new_game, std::string path, std::uint32_t seed);
    void stop();
    void run_game(bool new_game);
    char next_key();

    void give_turn_to(side next);
    void wait_for_game();
    void wait_for_caller();
    void let_game_run();

    memory_terminal& terminal_;
    std::deque<std::string> presses_;
    bool awaits_command_ = false;
    bool has_quit_ = false;
    bool is_stopping_ = false;
    std::optional<std::string> quit_text_;
    std::exception_ptr failure_;

    std::mutex mutex_;
    std::condition_variable turn_changed_;
    side turn_ = side::caller;
    std::thread game_thread_;
};

}  // namespace duskmoor
