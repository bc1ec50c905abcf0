#pragma once

// The trial player's fingers: keys in, with the game's questions answered plainly.

#include <stdexcept>
#include <string_view>

#include "headless/game_driver.h"

namespace duskmoor {

/// A fault of the game or of the trial itself, as opposed to a death, which is part of play.
struct trial_fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Presses keys and answers what the game asks, the same way each time.
class hands {
public:
    hands(game_driver& game, memory_terminal& screen) : game_(game), screen_(screen) {}

    /// Gives a command and answers its questions until the game wants the next command. A direction
    /// is answered with the target; an item with `item_letter`, or else Escape.
    void command(std::string_view keys, char item_letter = 0);

    /// Gives a command inside a store, or enters one, and returns when the store wants the next.
    void store_command(std::string_view keys);

    /// Escapes out of whatever screen is up, a store or a question.
    void back_to_map();

    /// Whether the game still waits for keys: it has not quit, and the character lives.
    bool game_goes_on() const { return !game_.has_quit() && !player_is_dead_now(); }

    /// The commands given so far.
    long commands = 0;

    /// Whether each command is printed with the top row of the screen that it leaves.
    static inline bool traces = false;

private:
    static bool player_is_dead_now();
    void press_keys(std::string_view keys);
    void answer_question(char& item_letter, int& answers);

    game_driver& game_;
    memory_terminal& screen_;
};

}  // namespace duskmoor
