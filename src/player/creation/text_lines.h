#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace duskmoor {

/// Breaks a text at blanks into lines of at most `longest` characters, for as long as more than
/// `longest_last` are left. A word that no line can hold is cut.
std::vector<std::string> break_into_lines(std::string_view text, int longest, int longest_last);

}  // namespace duskmoor
