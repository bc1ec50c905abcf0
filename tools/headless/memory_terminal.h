#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/terminal/term_record.h"

namespace duskmoor {

/// Thrown through the game when it waits for a key that nobody is going to press.
struct out_of_keys : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A window that exists only in memory. It never sleeps, and hands over one key press each time
/// the game waits, as a player would who reads the screen first; so no flush loses a key.
class memory_terminal {
public:
    /// Takes its place in `term_table`; the main window also becomes current.
    explicit memory_terminal(int index = main_term_index, term_size size = {screen_columns, screen_rows});
    ~memory_terminal();

    memory_terminal(const memory_terminal&) = delete;
    memory_terminal& operator=(const memory_terminal&) = delete;

    /// Adds keys to the script, each as a press of its own.
    void type(std::string_view keys);

    /// Adds one press that sends several keys at once, as an arrow key does.
    void type_at_once(std::string_view keys);

    /// The keys of the script that the game has not asked for yet.
    std::string keys_left() const;
    void forget_keys() { script_.clear(); }

    /// Asked for the next key when the script is empty; without it `out_of_keys` is thrown.
    std::function<char()> next_key;

    /// Called each time the game waits, before it gets its key.
    std::function<void()> on_wait;

    /// Called each time the game looks for a key without waiting.
    std::function<void()> on_poll;

    /// Whether a "-more-" on the top row is dismissed without using up a key.
    bool dismisses_more = false;

    /// The text of a row as the game has written it, without the blanks at its end.
    std::string row(int y) const;

    /// All rows, each with a line end.
    std::string text() const;

    /// The colour letters of the characters of `row`.
    std::string row_colours(int y) const;

    glyph cell(int x, int y) const { return window.wanted.at(x, y).look; }

    /// Whether the cursor stands behind a "-more-" on the top row.
    bool shows_more() const;

    int bells_rung = 0;
    int milliseconds_delayed = 0;
    term window;

private:
    int control(term_control code, int value);
    std::string next_press();

    int index_;
    std::deque<std::string> script_;
};

}  // namespace duskmoor
