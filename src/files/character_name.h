#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

inline constexpr std::string_view default_debug_access_name = "quorly";

/// The name that switches debug mode on when typed at the name prompt; empty for none.
/// The front end sets it from its settings.
inline std::string debug_access_name{default_debug_access_name};

/// Checks the character's name and derives the file stem, and `savefile_path` if that is still empty.
/// A new path is never that of an existing file.
void check_name_and_set_savefile_path();

}  // namespace duskmoor
