#pragma once

// The grammar that all six definition files share.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "data/definition_parser.h"

namespace duskmoor {

/// Takes the decimal number, after any blanks, from the front of `text`.
std::optional<int> take_number(std::string_view& text);

/// Takes everything up to the first `separator` from the front of `text`, and drops the separator.
std::string_view take_field(std::string_view& text, char separator);

/// Reads numbers joined by `separators`: "1:2d6" with ":d". What follows the last is ignored.
template <std::size_t Count>
std::optional<std::array<int, Count>> scan_numbers(std::string_view text, const char (&separators)[Count]) {
    std::array<int, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) {
        if (i > 0) {
            if (!text.starts_with(separators[i - 1])) return std::nullopt;
            text.remove_prefix(1);
        }
        const auto number = take_number(text);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

/// Counts the room that a table's names or texts will take in its cache.
class blob_budget {
public:
    explicit blob_budget(std::size_t limit) : limit_(limit) {}

    /// Books `length` characters, which begin a new text or go on with the last; false when full.
    bool take(std::size_t length, bool begins_text);

    /// Whether a field of `room` bytes still fits behind all the texts.
    bool has_reserve(std::size_t room) const;

private:
    std::size_t limit_;
    std::size_t used_ = 0;
};

/// How the records of one file are numbered and named.
struct record_rules {
    int count = 0;
    std::size_t name_room = 0;
    bool index_may_repeat = false;  ///< A repeated N: line goes on with its record, and its name.
};

/// A line of a definition file: its letter, and what follows the colon.
struct directive {
    char letter = '\0';
    std::string_view argument;
};

/// Hands out the directives of a file, dealing with comments, the version and the order of records.
class edit_reader {
public:
    edit_reader(const text_stream& text, const record_rules& rules);

    /// The next directive, good until the next call; nothing at the end or after an error.
    std::optional<directive> next();

    /// Accepts the argument of an N: line as the current record, and returns the name in it.
    std::optional<std::string_view> begin_record(std::string_view argument);

    /// Ends the reading at the current line, unless `error` is none.
    void report(edit_error error);

    /// Words the message for a flag that is in none of the lists, and returns its error.
    edit_error unknown_flag(std::string_view what, std::string_view name);

    int record_index() const { return result_.record_index; }
    const parse_result& result() const { return result_; }
    const blob_budget& names() const { return names_; }
    blob_budget& texts() { return texts_; }

private:
    edit_error check_line();
    edit_error check_index(int index) const;

    const text_stream& text_;
    record_rules rules_;
    blob_budget names_;
    blob_budget texts_;
    bool version_seen_ = false;
    parse_result result_;
};

}  // namespace duskmoor
