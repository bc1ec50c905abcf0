#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/call_result.h"

// The preference files that the editors load and append to. A typed name that would lead out of
// the preference directory counts as a file that cannot be opened.

namespace duskmoor {

/// Asks on a row for the name of the file of colours or visuals.
std::optional<std::string> ask_display_file_name(int row);

/// Asks on a row for the name of the file of macros or keymaps.
std::optional<std::string> ask_key_file_name(int row);

/// `load_pref_file` for a typed name.
call_result load_editor_file(std::string_view name);

/// Appends a dump under its heading and shows `done_message`, or that the writing failed.
/// False, without a message, when the file cannot be opened.
bool append_editor_dump(std::string_view name, std::string_view heading, std::string_view lines,
                        std::string_view done_message);

}  // namespace duskmoor
