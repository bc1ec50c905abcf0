#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace duskmoor {

/// One line, drawn at random, of a file in the file directory whose first line counts the others.
/// Nothing when the file is missing or too short.
std::optional<std::string> pick_random_text_line(std::string_view file_name);

}  // namespace duskmoor
