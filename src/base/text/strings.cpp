/*
 * Compares texts without regard to case, parses numbers, and copies, appends and duplicates text.
 * The field routines find the end of the old text by its terminator, keep room for a new one and
 * cut what does not fit; the list form builds on the append, and that on the copy. Duplicates
 * belong to the caller.
 */
#include "base/text/strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "base/heap.h"

namespace duskmoor {
namespace {

std::size_t used_length(std::span<const char> field) {
    // Without a terminator this is the whole field, and the append routines then write nothing.
    return static_cast<std::size_t>(std::ranges::find(field, '\0') - field.begin());
}

int upper_at(std::string_view text, std::size_t index) {
    // The end counts as 0, so "orc" against "orcs" gives 0 - 83, and the shorter text comes first.
    return index < text.size() ? static_cast<signed char>(to_upper(text[index])) : 0;
}

}  // namespace

std::string capitalised(std::string_view text) {
    std::string result(text);
    const auto first = std::ranges::find_if_not(result, is_space);
    if (first != result.end()) *first = to_upper(*first);
    return result;
}

int leading_number(std::string_view text) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t size = 0;
    for (const char c : text) {
        if (!is_digit(c)) break;
        // Capping at every digit keeps the product far inside 64 bits, however long the number is.
        size = std::min<std::int64_t>(size * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -size : size);
}

int str_compare_nocase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const int difference = upper_at(a, i) - upper_at(b, i);
        if (difference != 0) return difference;
    }
    return 0;
}

int str_compare_nocase_bounded(std::string_view a, std::string_view b, int count) {
    const auto length = static_cast<std::size_t>(std::max(count, 0));
    return std::clamp(str_compare_nocase(a.substr(0, length), b.substr(0, length)), -1, 1);
}

std::size_t str_copy_bounded(std::span<char> field, std::string_view source) {
    // copy returns how many characters it took, which is where the terminator goes: "sword" in a
    // field of 4 leaves "swo" and returns 5.
    if (!field.empty()) field[source.copy(field.data(), field.size() - 1)] = '\0';
    return source.size();
}

std::size_t str_append_bounded(std::span<char> field, std::string_view source) {
    const std::size_t used = used_length(field);
    if (used + 1 < field.size()) str_copy_bounded(field.subspan(used), source);
    return used + source.size();
}

std::size_t str_append_listed(std::span<char> field, std::string_view source) {
    constexpr std::string_view separator = ", ";
    const std::size_t used = used_length(field);
    if (used + separator.size() >= field.size()) return used + source.size();
    if (used == 0) return str_copy_bounded(field, source);
    str_append_bounded(field, separator);
    return str_append_bounded(field, source);
}

char* str_duplicate(const char* text) {
    if (!text) return nullptr;
    // The size counts the terminator, so memcpy brings it along.
    const std::size_t size = std::strlen(text) + 1;
    return static_cast<char*>(std::memcpy(heap_alloc(size), text, size));
}

void str_dispose(char* text) { heap_free(text); }

}  // namespace duskmoor
