#include "base/input/command_request.h"

#include <utility>

#include "base/game_hooks.h"
#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/terminal/text_output.h"

namespace duskmoor {
namespace {

constexpr char count_prefix = '0';
constexpr char literal_prefix = '\\';
constexpr char control_prefix = '^';
constexpr char idle_command = ' ';

constexpr int automatic_count = 99;
constexpr std::size_t longest_keymap_text = 255;

/// Tunnel, bash, disarm, open, close and alter.
constexpr std::string_view obviously_repeated_commands = "TBDoc+";

char next_command_key() {
    if (cmd_queued != key::none) {
        message_flush();
        return std::exchange(cmd_queued, key::none);
    }
    message_pending = false;
    waiting_for_command = true;
    return read_key();
}

void show_count() { show_line(format_text("Count: %d", cmd_count), 0, 0); }

void append_to_count(char digit) {
    cmd_count = cmd_count * 10 + decimal_digit_value(digit);
    if (cmd_count <= largest_command_count) return;
    cmd_count = largest_command_count;
    bell_request();
}

/// Reads the digits of a count into `cmd_count`, and returns the key that ended them.
char read_count() {
    const int earlier_count = std::exchange(cmd_count, 0);
    show_line("Count: ", 0, 0);

    char typed = read_key();
    for (; is_digit(typed) || key::is_erase(typed); typed = read_key()) {
        if (is_digit(typed)) {
            append_to_count(typed);
        } else {
            cmd_count /= 10;
        }
        show_count();
    }

    if (cmd_count == 0) cmd_count = automatic_count;
    // A count that the player typed holds over one in the text of a keymap.
    if (earlier_count != 0) cmd_count = earlier_count;
    show_count();
    return typed;
}

/// Reads a count and the key of its command; `key::none` when the player gives up.
char read_counted_key() {
    const char typed = read_count();
    if (typed != ' ' && !key::is_enter(typed)) return typed;

    const std::optional<char> chosen = prompt_key("Command: ");
    if (!chosen) cmd_count = 0;
    return chosen.value_or(key::none);
}

char read_control_key() {
    const std::optional<char> letter = prompt_key("Control: ");
    return letter ? key::control(*letter) : key::escape;
}

/// Begins to deliver the key's keymap text, unless it has none or is itself part of one.
bool start_keymap(char typed) {
    const std::optional<std::string_view> action = keymap_action(active_keyset(), typed);
    if (!action || keymap_pending) return false;
    keymap_pending = action->substr(0, longest_keymap_text);
    return true;
}

/// One key with its prefixes; `key::none` when that makes no command yet.
char try_to_read_command() {
    char typed = next_command_key();
    clear_top_line();

    if (typed == count_prefix) typed = read_counted_key();
    const bool is_literal = typed == literal_prefix;
    if (is_literal) typed = prompt_key("Command: ").value_or(key::escape);
    if (typed == control_prefix) typed = read_control_key();

    return !is_literal && start_keymap(typed) ? key::none : typed;
}

/// In a store, purchase and sell are other names for get and drop.
char store_command_for(char typed) {
    if (typed == 'p' || typed == 'm') return 'g';
    return typed == 's' ? 'd' : typed;
}

/// Asks once for each "^" and the command's key, and each "^*", that is inscribed on a worn item.
bool passes_inscription_guards(char command) {
    bool confirmed = true;
    for (const inscription_handle handle : game_hooks.worn_inscriptions()) {
        for (int guards = count_inscribed_guards(handle, '^', command); guards > 0; --guards) {
            if (!ask_yes_no("Are you sure? ")) confirmed = false;
        }
    }
    return confirmed;
}

}  // namespace

void read_command(command_place place) {
    command_key = key::none;
    cmd_count = 0;
    stored_direction = direction::none;

    while (command_key == key::none) command_key = try_to_read_command();

    const bool is_obvious = obviously_repeated_commands.find(command_key) != std::string_view::npos;
    if (options.always_repeat && cmd_count == 0 && is_obvious) cmd_count = automatic_count;
    if (place == command_place::store) command_key = store_command_for(command_key);
    if (!passes_inscription_guards(command_key)) command_key = idle_command;
    clear_top_line();
}

}  // namespace duskmoor
