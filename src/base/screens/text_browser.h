#pragma once

// The pager for help files and lists. A line "***** [x] name" is hidden, and makes the key x open
// the file of that name.

#include <optional>
#include <string>
#include <string_view>

namespace duskmoor {

/// The help for character creation.
inline constexpr std::string_view creation_help_file = "chargen.txt";

/// The help file with which the help command begins.
std::string default_help_file();

/// Asks for a text on the bottom row, where a pager shows its keys.
std::optional<std::string> ask_on_hint_row(std::string_view prompt, std::string_view offered);

/// Pages through a file: with a caption the one at the path `name`, else a help or info file.
/// False when the player left with Escape, which also closes the files that led to this one.
bool browse_text_file(std::string_view name, std::string_view caption = {}, int first_line = 0);

/// Browses the file at a path, then brings the screen back.
void show_text_file_with_caption(std::string_view path, std::string_view caption);

/// The same for a text that the game has put together.
void show_text_with_caption(std::string_view text, std::string_view caption);

/// Browses a help file, without a name the default one, then brings the screen back.
void show_help_file(std::string_view name = {});

}  // namespace duskmoor
