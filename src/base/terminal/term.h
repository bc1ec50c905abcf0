#pragma once

// The virtual terminal. Every call acts on `current_term` and takes (x, y): column first, then row.
// Writing changes only the wanted screen; `term_refresh` alone draws. A position outside the
// terminal, or no terminal at all, gives `bad_argument` and changes nothing.

#include <optional>
#include <string_view>

#include "base/call_result.h"
#include "base/checked_array.h"
#include "base/colour.h"
#include "base/terminal/term_screen.h"

namespace duskmoor {

struct term;

/// The size for which the game's screens are laid out.
inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 24;

/// The main window and seven sub-windows.
inline constexpr int term_count = 8;
inline constexpr int main_term_index = 0;

/// The terminals of the windows; null for a window that does not exist.
inline checked_array<term*, term_count> term_table;

inline constexpr checked_array<std::string_view, term_count> term_names{
    {"Duskmoor", "Mirror", "Recall", "Choice", "Xtra-1", "Xtra-2", "Xtra-3", "Xtra-4"}};

/// The terminal on which every call acts.
inline term* current_term = nullptr;

inline term* main_term() { return term_table[main_term_index]; }

/// What the game asks of a front end besides drawing.
enum class term_control {
    process_events = 1,  ///< Value: whether to wait for one.
    discard_events = 2,
    clear_window = 3,
    cursor_shape = 4,  ///< Value: whether the hardware cursor shows.
    row_drawn = 5,     ///< Value: the row.
    refresh_done = 6,
    bell = 7,
    play_sound = 8,  ///< Value: the sound.
    idle = 9,
    settings_changed = 10,
    activation = 12,  ///< Value: whether the terminal becomes current or ceases to be.
    delay = 13,       ///< Value: milliseconds.
};

struct term_size {
    int width = 0;
    int height = 0;
};

/// Makes a terminal, or none, current; `not_done` when it already is.
call_result term_make_current(term* window);

/// Makes a terminal current until the end of the scope.
class [[nodiscard]] scoped_term {
public:
    explicit scoped_term(term* window) : previous_(current_term) { term_make_current(window); }
    ~scoped_term() { term_make_current(previous_); }

    scoped_term(const scoped_term&) = delete;
    scoped_term& operator=(const scoped_term&) = delete;

private:
    term* previous_;
};

/// Passes a request to the front end and returns its answer; -1 when there is no hook.
int term_call_control_hook(term_control code, int value = 0);

/// Runs the front end's own command and returns its answer; -1 when there is no hook.
int term_call_user_command_hook(int number);

/// Lets time pass, so that an animation can be followed.
inline void term_delay(int milliseconds) { term_call_control_hook(term_control::delay, milliseconds); }

// Writing.

/// Stores a cell with what lies under it; a zero byte of `under` keeps the one that is there.
call_result term_store_cell(int x, int y, glyph look, glyph under = {});

/// Stores text with nothing under it, cut at the end of the row. The cursor stays.
call_result term_store_run(int x, int y, colour attr, std::string_view text);

/// Stores one character, which must not be NUL. The cursor stays.
call_result term_set_cell(int x, int y, colour attr, char symbol);

/// Puts the cursor on a cell.
call_result term_move_cursor(int x, int y);

/// Writes at the cursor and advances it; `not_done` when that takes it off the right edge.
call_result term_write_char(colour attr, char symbol);
call_result term_write_text(colour attr, std::string_view text);

/// Moves the cursor and writes there.
call_result term_write_char_at(int x, int y, colour attr, char symbol);
call_result term_write_text_at(int x, int y, colour attr, std::string_view text);

/// As a count of cells: all up to the right edge.
inline constexpr int rest_of_row = 255;

/// Moves the cursor to a cell and blanks `count` cells from there.
call_result term_blank_cells(int x, int y, int count = rest_of_row);

/// Blanks everything and takes the cursor to the top left corner.
call_result term_blank_screen();

/// Shows or hides the cursor; `not_done` when that changes nothing.
call_result term_set_cursor_visible(bool visible);

// Reading the wanted screen.

term_cursor term_cursor_position();
inline bool term_cursor_is_visible() { return term_cursor_position().visible; }
term_size term_dimensions();
std::optional<glyph> term_read_cell(int x, int y);

// Drawing and saving.

/// Draws what differs between the wanted and the shown screen; `not_done` when nothing does.
call_result term_refresh();

/// Clears the window and draws all of it now.
call_result term_repaint_all();

/// Copies the wanted screen to the terminal's one snapshot. See also `saved_screen`.
call_result term_take_snapshot();

/// Copies the snapshot, cursor and all, back to the wanted screen.
call_result term_restore_snapshot();

/// Exchanges the wanted screen with a spare one.
call_result term_swap_spare();

// Keys. The game reads them through `read_key`.

enum class key_wait { poll, wait };

/// Appends a key, which must not be NUL, to the queue; `not_done` when the queue is full.
call_result term_enqueue_key(char key);

/// Puts a key at the head of the queue; `not_done` when the queue is full.
call_result term_requeue_key(char key);

/// The next key, which stays in the queue. The front end gets its turn to deliver one.
std::optional<char> term_peek_key(key_wait patience);

/// `term_peek_key`, taking the key out of the queue.
std::optional<char> term_take_key(key_wait patience);

/// Drops the queued keys and the window's pending events.
call_result term_discard_keys();

}  // namespace duskmoor
