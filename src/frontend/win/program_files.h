#pragma once

// The files that lie beside the program.

#include <string>
#include <string_view>

namespace duskmoor {

inline std::string ini_path;
inline std::string font_dir;
inline std::string graf_dir;
inline std::string xtra_help_dir;

/// The font of every window until the player picks another, and whenever that one fails.
inline constexpr std::string_view default_font_file = "8X13.FON";

/// Whether the path names an ordinary file: no folder, pipe or device, which cannot be read as one.
bool path_is_file(std::string_view path);

/// End the program unless the path names such a thing.
void require_file(std::string_view path);
void require_directory(std::string_view path);

/// Derives all paths from that of the program, and ends it if something essential is missing.
void locate_program_files(std::string_view program_path);

}  // namespace duskmoor
