#pragma once

// A key is a `char`. NUL is no key.

namespace duskmoor::key {

inline constexpr char none = '\0';
inline constexpr char backspace = '\b';
inline constexpr char tab = '\t';
inline constexpr char newline = '\n';
inline constexpr char enter = '\r';
inline constexpr char escape = '\033';
inline constexpr char del = '\177';

/// Is dropped by the key reader.
inline constexpr char ignored = '\035';
/// Follows the action of a macro in the key queue.
inline constexpr char macro_end = '\036';
/// Begins the sequence by which a front end reports a key that has no character.
inline constexpr char special_start = '\037';

/// The key made by Control and a letter.
constexpr char control(char letter) { return static_cast<char>(letter & 0x1F); }

constexpr bool is_control(char key) { return key >= 0 && key < ' '; }

/// The capital letter of a control key.
constexpr char control_letter(char key) { return static_cast<char>(key + '@'); }

constexpr bool is_enter(char key) { return key == enter || key == newline; }
constexpr bool is_erase(char key) { return key == backspace || key == del; }

/// The key as an index from 0 to `count` - 1.
constexpr int code(char key) { return static_cast<unsigned char>(key); }
inline constexpr int count = 256;

}  // namespace duskmoor::key
