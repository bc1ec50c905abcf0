#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace duskmoor {

/// Reads an argument of the command line that must be a number and nothing else.
inline bool read_number(std::string_view text, std::uint32_t& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc{} && end == text.end();
}

}  // namespace duskmoor
