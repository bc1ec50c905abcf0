#include "base/messages.h"

#include <string>

#include "base/exits.h"
#include "base/game_hooks.h"
#include "base/input/read_key.h"
#include "base/message_log.h"
#include "base/options.h"
#include "base/program_state.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"

namespace duskmoor {
namespace {

/// The rest of the row is kept for "-more-".
constexpr int message_line_width = 72;
constexpr int earliest_split = 40;
constexpr int longest_message = 1000;

/// Where the next message begins, as long as `message_pending` is set.
int message_column = 0;

int split_point(std::string_view text) {
    for (int column = message_line_width - 1; column >= earliest_split; --column) {
        if (text[column] == ' ') return column;
    }
    return message_line_width;
}

/// Shows a long text line by line, and returns what is left for the last line.
std::string show_all_but_last_line(std::string text) {
    while (length_of(text) > message_line_width) {
        const int split = split_point(text);
        put_text_at(std::string_view(text).substr(0, split), 0, 0);
        show_more_prompt(split + 1);
        text = ' ' + text.substr(split);
    }
    return text;
}

}  // namespace

void message_show(std::string_view text) {
    // The text may lie in the formatter's shared buffer, which is not safe while the game waits.
    const std::string message(text);

    if (!message_pending || message_column + length_of(message) > message_line_width) message_flush();
    if (length_of(message) > longest_message) return;
    if (character_exists) message_log_add(message);

    // A prompt or a heading may still stand on the row.
    if (message_column == 0) clear_top_line();
    const std::string last_line = show_all_but_last_line(message);
    put_text_at(last_line, 0, message_column);
    message_pending = true;
    message_column += length_of(last_line) + 1;

    game_hooks.message_shown();
    if (options.fresh_message) term_refresh();
}

void message_flush() {
    if (message_pending && message_column != 0) show_more_prompt(message_column);
    message_pending = false;
    message_column = 0;
}

void message_show_flush(std::string_view text) {
    message_show(text);
    message_flush();
}

void message_show_bell(std::string_view text) {
    message_show(text);
    bell_request();
}

void show_more_prompt(int column) {
    put_text_colored_at(colour::light_blue, "-more-", 0, column);
    wait_for_dismiss_key();
    clear_top_line();
}

char wait_for_dismiss_key() {
    while (true) {
        const char typed = read_key();
        if (options.quick_messages || key::is_enter(typed) || is_one_of(typed, key::escape, ' '))
            return typed;
        bell_request();
    }
}

void bell_request() {
    term_refresh();
    if (options.ring_bell) term_call_control_hook(term_control::bell);
    input_flush_request();
}

void debug_message(std::string_view text) {
    if (fiddle_flag) message_show_flush(text);
}

void debug_error(std::string_view text) {
    if (fiddle_flag) error_print(text);
}

}  // namespace duskmoor
