/*
 * Splits a definition file into directives and checks the rules common to its lines: version,
 * letter and colon, record order. next() yields one directive at a time, and the argument of an N:
 * line goes to begin_record(), which checks the index and books the name. Both write to one
 * parse_result, whose first error sticks and ends the loop in next().
 */
#include "data/edit_reader.h"

#include <algorithm>
#include <charconv>

#include "base/text/format.h"
#include "base/text/strings.h"
#include "data/definition_limits.h"

namespace duskmoor {

std::optional<int> take_number(std::string_view& text) {
    std::size_t end = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t sign = end;
    if (end < text.size() && is_one_of(text[end], '+', '-')) ++end;

    const std::size_t first_digit = end;
    while (end < text.size() && is_digit(text[end])) ++end;
    if (end == first_digit) return std::nullopt;

    // A number too long for an int is no number that any field could hold.
    const std::size_t first = text[sign] == '+' ? first_digit : sign;
    int number = 0;
    // from_chars accepts a minus but no plus, so `first` steps over a plus. A failure leaves
    // `text` as it was, since the prefix is removed last.
    if (std::from_chars(text.data() + first, text.data() + end, number).ec != std::errc{})
        return std::nullopt;
    text.remove_prefix(end);
    return number;
}

std::string_view take_field(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    // Without a separator the field is the whole text, and min() keeps the cut from running past
    // its end.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

bool blob_budget::take(std::size_t length, bool begins_text) {
    constexpr std::size_t margin = 8;
    // With a limit of 100 and 80 used, 12 characters just fit (80 + 12 + 8) and 13 are refused.
    // The margin is tested but not booked.
    if (used_ + length + margin > limit_) return false;
    used_ += length + (begins_text ? 1 : 0);
    return true;
}

bool blob_budget::has_reserve(std::size_t room) const {
    constexpr std::size_t terminator_and_separator = 2;
    return used_ + terminator_and_separator + room <= limit_;
}

edit_reader::edit_reader(const text_stream& text, const record_rules& rules)
    : text_(text), rules_(rules), names_(rules.name_room), texts_(text_blob_max) {}

std::optional<directive> edit_reader::next() {
    while (result_.ok()) {
        auto line = stream_get_line(text_);
        if (!line) {
            if (!version_seen_) report(edit_error::obsolete_file);
            break;
        }
        ++result_.line_number;
        result_.line = std::move(line->text);
        if (line->was_cut) report(edit_error::parse_error);

        const std::string_view text = result_.line;
        if (text.empty() || text.front() == '#') continue;
        report(check_line());
        // The argument is a view into result_.line, which the next call overwrites.
        if (result_.ok() && text.front() != 'V') return directive{text.front(), text.substr(2)};
    }
    return std::nullopt;
}

edit_error edit_reader::check_line() {
    const std::string_view line = result_.line;
    if (line.size() < 2 || line[1] != ':') return edit_error::parse_error;

    // The two dots and the literal's terminator make Count 3, so "V:1.2.3" scans as three numbers.
    if (line.front() == 'V') version_seen_ = scan_numbers(line.substr(2), "..") == data_version;
    if (!version_seen_) return edit_error::obsolete_file;

    const bool needs_record = !is_one_of(line.front(), 'V', 'N');
    return needs_record && record_index() < 0 ? edit_error::missing_record_header : edit_error::none;
}

// Gaps are allowed: after record 4, index 7 passes, but 4 again passes only where indexes may
// repeat.
edit_error edit_reader::check_index(int index) const {
    const int lowest = rules_.index_may_repeat ? record_index() : record_index() + 1;
    if (index < 0 || index < lowest) return edit_error::non_sequential_records;
    // A file with more records than the table holds was made for a later program.
    return index < rules_.count ? edit_error::none : edit_error::obsolete_file;
}

std::optional<std::string_view> edit_reader::begin_record(std::string_view argument) {
    std::string_view name = argument;
    const int index = leading_number(take_field(name, ':'));
    report(name.empty() ? edit_error::parse_error : check_index(index));
    if (!result_.ok()) return std::nullopt;

    // exchange() returns the previous index, so a repeated one adds to the same name and books no
    // second terminator.
    const bool is_new = std::exchange(result_.record_index, index) != index;
    if (names_.take(name.size(), is_new)) return name;
    report(edit_error::out_of_memory);
    return std::nullopt;
}

void edit_reader::report(edit_error error) {
    if (result_.ok()) result_.error = error;
}

edit_error edit_reader::unknown_flag(std::string_view what, std::string_view name) {
    result_.unknown_flag = format_text("Unknown %s flag '%s'.", what, name);
    return edit_error::invalid_flag;
}

}  // namespace duskmoor
