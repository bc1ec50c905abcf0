#include "headless/game_driver.h"

#include <cstdlib>
#include <utility>

#include "base/exits.h"
#include "base/input/read_key.h"
#include "base/random/generator.h"
#include "base/savefile_path.h"
#include "base/scoped_value.h"
#include "base/terminal/saved_screen.h"
#include "base/termination_signals.h"
#include "files/savefile/character_lock.h"
#include "game/game_reset.h"
#include "game/game_start.h"
#include "game/startup.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Unwinds the game's thread, where the real program would exit.
struct game_over {};

}  // namespace

game_driver::game_driver(memory_terminal& terminal) : terminal_(terminal) {
    character_exists = false;
    startup_initialise();
    terminal_.next_key = [this] { return next_key(); };
}

game_driver::~game_driver() {
    stop();
    terminal_.next_key = nullptr;
}

void game_driver::start_new_game(std::uint32_t seed) { start(true, "", seed); }

void game_driver::open_savefile(std::string path, std::uint32_t seed) { start(false, std::move(path), seed); }

void game_driver::press(std::string_view keys) {
    for (const char key : keys) presses_.emplace_back(1, key);
    let_game_run();
}

void game_driver::wake() { let_game_run(); }

void game_driver::press_at_once(std::string_view keys) {
    if (!keys.empty()) presses_.emplace_back(keys);
    let_game_run();
}

std::string game_driver::keys_left() const {
    std::string keys;
    for (const std::string& press : presses_) keys += press;
    return keys;
}

void game_driver::start(bool new_game, std::string path, std::uint32_t seed) {
    stop();
    savefile_path = std::move(path);
    rng_quick_mode = false;
    rng_index = 0;
    rng_seed(seed);

    turn_ = side::caller;
    game_thread_ = std::thread([this, new_game] { run_game(new_game); });
    give_turn_to(side::game);
    wait_for_game();
}

void game_driver::stop() {
    if (!game_thread_.joinable() && !has_quit_) return;
    if (game_thread_.joinable()) {
        const scoped_value stopping(is_stopping_, true);
        give_turn_to(side::game);
        game_thread_.join();
    }
    presses_.clear();
    has_quit_ = awaits_command_ = false;
    quit_text_.reset();
    forget_game();
}

void game_driver::run_game(bool new_game) {
    try {
        wait_for_caller();
        const scoped_value catch_quit(quit_hook, [this](exit_text text) {
            if (text) quit_text_ = *text;
            throw game_over{};
        });
        start_and_run_game(new_game);
    } catch (const game_over&) {
    } catch (...) {
        failure_ = std::current_exception();
    }
    // As the end of the process would.
    release_character();
    has_quit_ = true;
    awaits_command_ = false;
    give_turn_to(side::caller);
}

char game_driver::next_key() {
    // The caller may call into the waiting game, but nobody is left to answer what that asks.
    if (turn_ == side::caller) throw out_of_keys("A key is wanted at this screen:\n" + terminal_.text());

    while (presses_.empty()) {
        // A signal that came while the game waited is answered here, as at any wait for a key.
        if (ending_for_signal()) return key::escape;
        awaits_command_ = waiting_for_command && !screen_busy;
        give_turn_to(side::caller);
        wait_for_caller();
    }

    const std::string keys = std::move(presses_.front());
    presses_.pop_front();
    for (const char key : keys.substr(0, keys.size() - 1)) term_enqueue_key(key);
    return keys.back();
}

void game_driver::give_turn_to(side next) {
    const std::lock_guard lock(mutex_);
    turn_ = next;
    turn_changed_.notify_one();
}

void game_driver::wait_for_game() {
    std::unique_lock lock(mutex_);
    if (!turn_changed_.wait_for(lock, patience, [this] { return turn_ == side::caller; })) {
        error_print_plainly("The game hangs at this screen:\n" + terminal_.text());
        std::abort();
    }
    // The thread of a game that has ended is gone before the caller goes on, as the process of a game
    // that exits would be: a test that forks meanwhile would give its child the locks that the thread
    // holds as it ends, and nobody to let go of them.
    if (has_quit_ && game_thread_.joinable()) {
        lock.unlock();
        game_thread_.join();
    }
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void game_driver::wait_for_caller() {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [this] { return turn_ == side::game; });
    if (is_stopping_) throw game_over{};
}

void game_driver::let_game_run() {
    if (has_quit_ || !game_thread_.joinable()) return;
    give_turn_to(side::game);
    wait_for_game();
}

}  // namespace duskmoor
