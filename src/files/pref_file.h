#pragma once

// Preference files set keymaps, macros, glyphs, colours and options, one directive to a line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/call_result.h"
#include "world/upward_calls.h"  // load_pref_file

namespace duskmoor {

/// The most files that one read tries to open, found or not, with all that it includes; the include
/// past them stops it.
inline constexpr int most_pref_files_in_one_read = 256;

/// Applies one directive. A bad one gives `not_done` and changes nothing; an include gives the
/// result of loading its file.
call_result apply_pref_line(std::string_view line);

/// Cuts a text at each ':' or '/' that is not escaped or quoted; field number `most` takes the rest.
std::vector<std::string> split_pref_fields(std::string_view text, std::size_t most);

}  // namespace duskmoor
