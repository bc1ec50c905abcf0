#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace duskmoor {

// Texts are 8-bit. These tests know ASCII alone, so no locale changes what a key or a file means.
constexpr bool is_digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool is_lower(int c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_upper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_letter(int c) { return is_lower(c) || is_upper(c); }
constexpr bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool is_printable(int c) { return c >= ' ' && c <= '~'; }
constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

/// Whether a word that begins with `c` takes "an".
constexpr bool is_vowel(char c) {
    return std::string_view("aeiou").find(to_lower(c)) != std::string_view::npos;
}

/// The letter that labels entry `index` of a list: 'a' for 0.
constexpr char list_letter(int index) { return static_cast<char>('a' + index); }

/// The length of a text, for arithmetic with columns.
constexpr int length_of(std::string_view text) { return static_cast<int>(text.size()); }

constexpr bool str_has_prefix(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
constexpr bool str_has_suffix(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
constexpr bool str_equal(std::string_view a, std::string_view b) { return a == b; }
constexpr bool str_contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// The text with its first character that is not white space in upper case.
std::string capitalised(std::string_view text);

/// The decimal number that a text begins with, after blanks and a sign; 0 if none. Saturates.
int leading_number(std::string_view text);

/// Orders two texts ignoring case: the difference of the first unlike characters, or 0.
int str_compare_nocase(std::string_view a, std::string_view b);

/// Orders the first `count` characters of two texts ignoring case: -1, 0 or 1.
int str_compare_nocase_bounded(std::string_view a, std::string_view b, int count);

// For fixed fields of terminated text. Each returns the length that the whole result would have,
// so a result that is not below the field's size means that the text was cut.

/// Copies as much of `source` as fits.
std::size_t str_copy_bounded(std::span<char> field, std::string_view source);

/// Appends as much of `source` as fits.
std::size_t str_append_bounded(std::span<char> field, std::string_view source);

/// Appends `source` as the next item of a list, behind ", " unless it is the first.
std::size_t str_append_listed(std::span<char> field, std::string_view source);

/// A copy on the heap, to be given to `str_dispose`; null for null.
[[nodiscard]] char* str_duplicate(const char* text);

/// Frees a copy made by `str_duplicate`.
void str_dispose(char* text);

}  // namespace duskmoor
