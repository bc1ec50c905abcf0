/*
 * Converts between raw keys and their printable notation. One direction writes each key by itself;
 * the other measures the notation at the front of the text, decodes it and moves past it until the
 * text runs out or cannot be read further.
 */
#include "base/input/key_notation.h"

#include <algorithm>
#include <optional>

#include "base/input/keys.h"

namespace duskmoor {
namespace {

struct named_key {
    char key;
    char letter;  ///< What follows the backslash.
};

constexpr named_key named_keys[] = {
    {key::escape, 'e'}, {' ', 's'}, {key::backspace, 'b'}, {key::tab, 't'}, {key::newline, 'n'},
    {key::enter, 'r'},  {'^', '^'}, {'\\', '\\'},
};

// A first digit of 3 at most keeps three octal digits within one byte: \377 is 3 * 64 + 7 * 8 + 7
// = 255.
bool begins_octal_escape(char letter) { return letter >= '0' && letter <= '3'; }

/// How many characters the notation of one key takes at the start of `text`.
std::size_t notation_length(std::string_view text) {
    // The length may exceed what is left of the text, so the caller must compare the two before it
    // cuts the notation out.
    if (text.front() == '^') return 2;
    if (text.front() != '\\') return 1;
    return text.size() > 1 && (text[1] == 'x' || begins_octal_escape(text[1])) ? 4 : 2;
}

/// The key for a whole notation, if it stands for one.
std::optional<char> key_of(std::string_view notation) {
    if (notation.size() == 1) return notation[0];
    if (notation[0] == '^') return key::control(notation[1]);
    if (notation[1] == 'x') {
        // For \x1B this is 1 * 16 + 11 = 27, the escape key.
        return static_cast<char>(hex_digit_value(notation[2]) * 16 + hex_digit_value(notation[3]));
    }
    if (begins_octal_escape(notation[1])) {
        int code = 0;
        for (const char digit : notation.substr(1)) code = code * 8 + decimal_digit_value(digit);
        return static_cast<char>(code);
    }
    const auto* named = std::ranges::find(named_keys, notation[1], &named_key::letter);
    if (named == std::end(named_keys)) return std::nullopt;
    return named->key;
}

std::string notation_of(char key) {
    // The named keys come first because '^' and the backslash are printable but would be read back
    // as prefixes, and because escape is a control key too and would otherwise become ^[.
    const auto* named = std::ranges::find(named_keys, key, &named_key::key);
    if (named != std::end(named_keys)) return {'\\', named->letter};
    if (key::is_control(key)) return {'^', key::control_letter(key)};
    if (is_printable(key)) return {key};
    return {'\\', 'x', hex_digit_char(key::code(key) / 16), hex_digit_char(key::code(key))};
}

}  // namespace

std::string keys_to_text(std::string_view keys) {
    std::string text;
    for (const char key : keys) text += notation_of(key);
    return text;
}

std::string text_to_keys(std::string_view text) {
    std::string keys;
    while (!text.empty()) {
        const std::size_t length = notation_length(text);
        if (length > text.size()) break;

        const std::optional<char> next = key_of(text.substr(0, length));
        // An unknown escape gives no value, which differs from NUL: it is skipped and reading goes
        // on, so a\qb yields the keys ab.
        if (next == key::none) break;  // NUL is no key; it ends the sequence.
        if (next) keys += *next;
        text.remove_prefix(length);
    }
    return keys;
}

}  // namespace duskmoor
