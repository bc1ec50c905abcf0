#pragma once

// Keys as preference files write them: \e \s \b \t \n \r \^ \\, ^X for a control key, \xHH and \OOO.

#include <string>
#include <string_view>

#include "base/text/strings.h"

namespace duskmoor {

/// The digit for the low four bits of `value`.
constexpr char hex_digit_char(int value) { return "0123456789ABCDEF"[value & 0xF]; }

/// The value of a decimal digit; 0 for any other character.
constexpr int decimal_digit_value(char c) { return is_digit(c) ? c - '0' : 0; }

/// The value of a hexadecimal digit. Letters count on past 'f'; any other character is 0.
constexpr int hex_digit_value(char c) {
    return is_letter(c) ? to_lower(c) - 'a' + 10 : decimal_digit_value(c);
}

/// The printable notation of a sequence of keys.
std::string keys_to_text(std::string_view keys);

/// The keys for which a notation stands. An unknown or unfinished escape stands for none.
std::string text_to_keys(std::string_view text);

}  // namespace duskmoor
