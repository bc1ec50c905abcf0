#pragma once

// Preference files set keymaps, macros, glyphs, colours and options, one directive to a line.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/call_result.h"
#include "base/file_bounds.h"
#include "world/upward_calls.h"  // load_pref_file

namespace duskmoor {

/// The most files that one read tries to open, found or not, with all that it includes; the include
/// past them stops it.
inline constexpr int most_pref_files_in_one_read = 256;

/// The most bytes that one read takes from its files, and the most lines of them that it goes through.
/// The line past either is reported, and stops the read; with the files' count they keep one read, and
/// so each '"' command, well within a second.
inline constexpr std::size_t most_pref_bytes_in_one_read = 4 * mebibyte;
inline constexpr int most_pref_lines_in_one_read = 50000;

/// Loads the files in turn as one read, which they share the bounds of: however many of the player's
/// files the start-up loads, they take no longer than one read may.
void load_pref_files_as_one_read(std::span<const std::string> names);

/// Applies one directive. A bad one gives `not_done` and changes nothing; an include gives the
/// result of loading its file.
call_result apply_pref_line(std::string_view line);

/// Cuts a text at each ':' or '/' that is not escaped or quoted; field number `most` takes the rest.
std::vector<std::string> split_pref_fields(std::string_view text, std::size_t most);

}  // namespace duskmoor
