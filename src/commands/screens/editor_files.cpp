/*
 * Asks for preference file names, loads such files, appends dumps to them and applies single typed
 * lines. Loading and dumping both put the name through path_join_inside first, and a name it
 * rejects never reaches the file calls.
 */
#include "commands/screens/editor_files.h"

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/paths.h"
#include "base/program_state.h"
#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/user_files.h"
#include "commands/screens/editors.h"
#include "files/file_stem.h"
#include "files/pref_file.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

std::optional<std::string> ask_file_name(int row, std::string_view offered, int longest) {
    show_line("File: ", row, 0);
    return edit_text_line(offered, longest);
}

}  // namespace

std::optional<std::string> ask_display_file_name(int row) {
    constexpr int longest_name = 70;
    return ask_file_name(row, format_text("user-%s.prf", system_name), longest_name);
}

std::optional<std::string> ask_key_file_name(int row) {
    return ask_file_name(row, format_text("%s.prf", character_file_stem), screen_columns);
}

call_result load_editor_file(std::string_view name) {
    // The joined path serves only as a test; load_pref_file gets the bare name.
    return path_join_inside(pref_dir, name) ? load_pref_file(name) : call_result::bad_argument;
}

bool append_editor_dump(std::string_view name, std::string_view heading, std::string_view lines,
                        std::string_view done_message) {
    const std::optional<std::string> path = path_join_inside(pref_dir, name);
    // A rejected name leaves a null stream, so the one test below covers it and a failed open
    // alike. Append mode keeps what the file already holds.
    text_stream file = path ? open_user_file(*path, stream_mode::append) : nullptr;
    if (!file) return false;

    stream_put_formatted(file, "\n\n# %s\n\n", heading);
    stream_put_text(file, lines);
    // A failed close changes the message but not the result: true means just that the file was
    // opened.
    message_show(succeeded(stream_close(file)) ? done_message : "Could not write file!");
    return true;
}

void enter_pref_line_command() {
    if (const auto line = prompt_text("Pref: ", "", screen_columns)) apply_pref_line(*line);
}

}  // namespace duskmoor
