/*
 * Lets the player look up, make, remove and save macros and keymaps from a menu. The entries share
 * `macro_action_buffer`: a query copies the action it finds there, entering an action edits it
 * there, and creating a macro or keymap stores what it then holds. The menu draws the buffer at
 * the bottom each time round, so an action can be found with one entry and given to another key
 * with the next. Keys are edited and dumped in the notation of `keys_to_text`, while the buffer
 * itself holds the raw keys.
 */
#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/input/macros.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "commands/screens/editor_files.h"
#include "commands/screens/editors.h"
#include "commands/screens/menu.h"

namespace duskmoor {
namespace {

constexpr int work_row = 18;
constexpr int action_heading_row = 20;
constexpr int action_row = 22;

void draw_current_action() {
    show_line("Current action (if any) shown below:", action_heading_row, 0);
    show_line(keys_to_text(macro_action_buffer), action_row, 0);
}

/// Reads all that one key press sends, untouched by macros.
std::string read_macro_trigger() {
    show_line("Trigger: ", work_row, 0);
    std::string trigger;
    key_raw = true;
    // The first byte comes from `read_key`, so a trigger has at least one; the loop then takes
    // what is already waiting and stops when `poll_key` has nothing. A key that sends Escape, '['
    // and 'A' gives a trigger of three bytes. `key_raw` is set again before each further read, so
    // nothing rests on a read leaving it on.
    for (std::optional<char> typed = read_key(); typed; typed = poll_key()) {
        trigger += *typed;
        key_raw = true;
    }
    term_write_text(colour::white, keys_to_text(trigger));
    return trigger;
}

// A keymap belongs to one character, so a single byte is read here, not a sequence as for a macro.
char read_keymap_key() {
    show_line("Keypress: ", work_row, 0);
    const char typed = read_key();
    term_write_text(colour::white, keys_to_text({&typed, 1}));
    return typed;
}

/// Edits the current action at the cursor; false when the player escapes.
bool edit_action() {
    const std::optional<std::string> text = edit_text_line(keys_to_text(macro_action_buffer), screen_columns);
    // The text is in key notation and has to be turned back into keys. On Escape the buffer keeps
    // its old action.
    if (text) macro_action_buffer = text_to_keys(*text);
    return text.has_value();
}

bool ask_for_action() {
    clear_rows_below(action_heading_row);
    // `edit_action` starts at the cursor, so this label must be the last thing written before it.
    show_line("Action: ", action_heading_row, 0);
    return edit_action();
}

void enter_new_action() {
    cursor_to_row_col(action_row, 0);
    edit_action();
}

void report_found(std::string_view action, std::string_view message) {
    // Copied first, as the lines below are drawn from the buffer.
    macro_action_buffer = action;
    draw_current_action();
    message_show(message);
}

void load_keys() {
    const std::optional<std::string> name = ask_key_file_name(work_row);
    if (name && !succeeded(load_editor_file(*name))) message_show("Could not load file!");
}

void append_keys(std::string_view heading, std::string_view lines, std::string_view done_message) {
    const std::optional<std::string> name = ask_key_file_name(work_row);
    // No name means that the player backed out, which ends without a message.
    if (name && !append_editor_dump(*name, heading, lines, done_message))
        message_show("Could not open file!");
}

void append_macros() {
    std::string lines;
    for (int number = 0; const auto& [trigger, action] : macro_table()) {
        lines += format_text("# Macro '%d'\n\n", number++);
        lines += format_text("A:%s\nP:%s\n\n\n", keys_to_text(action), keys_to_text(trigger));
    }
    append_keys("Automatic macro dump", lines + "\n\n\n\n", "Appended macros.");
}

void query_macro() {
    const std::optional<int> index = macro_index_of(read_macro_trigger());
    if (!index) return message_show("Found no macro.");
    report_found(macro_table()[*index].action, "Found a macro.");
}

void create_macro() {
    const std::string trigger = read_macro_trigger();
    if (!ask_for_action()) return;
    message_show(succeeded(macro_set(trigger, macro_action_buffer)) ? "Added a macro." : "Too many macros!");
}

/// A macro that stands for its own trigger is as good as none, and a dump of it undoes earlier dumps.
void remove_macro() {
    const std::string trigger = read_macro_trigger();
    macro_set(trigger, trigger);
    message_show("Removed a macro.");
}

void append_keymaps() {
    std::string lines;
    for (int code = 0; code < key::count; ++code) {
        const char mapped = static_cast<char>(code);
        const std::optional<std::string_view> action = keymap_action(active_keyset(), mapped);
        // Only keys with an action in the active keyset are dumped.
        if (!action) continue;
        lines += format_text("A:%s\nC:%d:%s\n", keys_to_text(*action), to_int(active_keyset()),
                             keys_to_text({&mapped, 1}));
    }
    append_keys("Automatic keymap dump", lines + "\n\n\n", "Appended keymaps.");
}

void query_keymap() {
    const std::optional<std::string_view> action = keymap_action(active_keyset(), read_keymap_key());
    if (!action) return message_show("Found no keymap.");
    report_found(*action, "Found a keymap.");
}

void create_keymap() {
    const char mapped = read_keymap_key();
    if (!ask_for_action()) return;
    keymap_set(active_keyset(), mapped, macro_action_buffer);
    message_show("Added a keymap.");
}

void remove_keymap() {
    keymap_remove(active_keyset(), read_keymap_key());
    message_show("Removed a keymap.");
}

// Rows 4 to 13 keep clear of the prompt on 16, the work row 18 and the action on 20 and 22.
constexpr menu_entry macro_entries[] = {
    {"1", 4, "Load a user pref file", load_keys}, {"2", 5, "Append macros to a file", append_macros},
    {"3", 6, "Query a macro", query_macro},       {"4", 7, "Create a macro", create_macro},
    {"5", 8, "Remove a macro", remove_macro},     {"6", 9, "Append keymaps to a file", append_keymaps},
    {"7", 10, "Query a keymap", query_keymap},    {"8", 11, "Create a keymap", create_keymap},
    {"9", 12, "Remove a keymap", remove_keymap},  {"0", 13, "Enter a new action", enter_new_action},
};

}  // namespace

void macro_editor_command() {
    run_screen_menu({.title = "Interact with Macros",
                     .entries = macro_entries,
                     .prompt_row = 16,
                     .echoes_choice = true,
                     .draw_footer = draw_current_action});
}

}  // namespace duskmoor
