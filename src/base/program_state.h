#pragma once

// What the front end, the base library and the game all know of the running program.

#include <string>
#include <string_view>

namespace duskmoor {

inline constexpr int version_major = 0;
inline constexpr int version_minor = 8;
inline constexpr int version_patch = 6;

/// The front end's name, which selects its preference and help files.
inline constexpr std::string_view default_system_name = "win";
inline std::string system_name{default_system_name};

/// The developers' traces are shown.
inline bool fiddle_flag = false;

/// The game has been set up for a new or loaded character; nothing is logged or redrawn before that.
inline bool character_exists = false;

/// The game has not waited for a key since it was saved.
inline bool saved_since_last_key = false;

}  // namespace duskmoor
