#pragma once

// Files that are written for the player to read: dumps, copies and spoilers.

#include <string_view>

#include "base/text_stream.h"

namespace duskmoor {

/// Mark where a system with shared game files would change its rights; none does.
inline void before_user_file_write_hook() {}
inline void after_user_file_write_hook() {}

/// Opens a file for writing or appending, between the two hooks.
[[nodiscard]] text_stream open_user_file(std::string_view path, stream_mode mode = stream_mode::write);

/// Whether a file may be written: it does not exist, or the player agrees to replace it.
bool may_replace_file(std::string_view path);

}  // namespace duskmoor
