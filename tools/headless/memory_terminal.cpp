/*
 * Stands in for a real display by hooking a window's control calls and answering them from memory.
 * When the game waits for a key, one press is fetched and its characters are queued. A press comes
 * from the script if it has any, else from the next_key callback, and failing both an exception is
 * thrown. What the tests read back is the window's wanted contents.
 */
#include "headless/memory_terminal.h"

#include <utility>

#include "base/terminal/term.h"
#include "base/text/strings.h"

namespace duskmoor {

memory_terminal::memory_terminal(int index, term_size size) : index_(index) {
    const bool is_main = index == main_term_index;
    term_setup(window, size.width, size.height, is_main ? main_key_queue_size : sub_window_key_queue_size);
    window.soft_cursor = true;
    window.tiles_for_high_cells = true;
    window.blank_attr = colour::white;
    window.hook_control = [this](term_control code, int value) { return control(code, value); };
    window.hook_user_command = [](int) { return 0; };

    term_table[index] = &window;
    if (is_main) term_make_current(&window);
}

memory_terminal::~memory_terminal() {
    // The slot, like the current terminal below, may by now belong to another window, which must
    // then stay in place.
    if (term_table[index_] == &window) term_table[index_] = nullptr;
    if (current_term == &window) current_term = nullptr;
    term_release(window);
}

void memory_terminal::type(std::string_view keys) {
    for (const char key : keys) script_.emplace_back(1, key);
}

void memory_terminal::type_at_once(std::string_view keys) { script_.emplace_back(keys); }

std::string memory_terminal::keys_left() const {
    std::string keys;
    for (const std::string& press : script_) keys += press;
    return keys;
}

std::string memory_terminal::row(int y) const {
    std::string symbols;
    symbols.reserve(window.width);
    for (int x = 0; x < window.width; ++x) symbols += cell(x, y).symbol == '\0' ? ' ' : cell(x, y).symbol;
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the whole row is erased.
    symbols.erase(symbols.find_last_not_of(' ') + 1);
    return symbols;
}

std::string memory_terminal::text() const {
    std::string rows;
    for (int y = 0; y < window.height; ++y) rows += row(y) + '\n';
    return rows;
}

std::string memory_terminal::row_colours(int y) const {
    std::string letters = row(y);
    for (int x = 0; x < length_of(letters); ++x) letters[x] = colour_letter(cell(x, y).attr);
    return letters;
}

bool memory_terminal::shows_more() const {
    const term_cursor cursor = window.wanted.cursor;
    // Text from the cursor on is ignored: with the cursor at column 6, a row that begins with
    // "-more-" matches.
    return cursor.y == 0 && std::string_view(row(0)).substr(0, cursor.x).ends_with("-more-");
}

int memory_terminal::control(term_control code, int value) {
    if (code == term_control::bell) ++bells_rung;
    if (code == term_control::delay) milliseconds_delayed += value;
    if (code == term_control::process_events && value == 0 && on_poll) on_poll();
    if (code == term_control::process_events && value != 0) {
        for (const char key : next_press()) term_enqueue_key(key);
    }
    return 0;
}

std::string memory_terminal::next_press() {
    if (on_wait) on_wait();
    // Comes before the script, so that no scripted key is spent on the prompt.
    if (dismisses_more && shows_more()) return " ";
    if (script_.empty()) {
        if (!next_key) throw out_of_keys("The game waits for a key at this screen:\n" + text());
        return {next_key()};
    }
    std::string press = std::move(script_.front());
    script_.pop_front();
    return press;
}

}  // namespace duskmoor
