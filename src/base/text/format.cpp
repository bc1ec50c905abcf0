/*
 * Expands a printf-like format into a caller's buffer or into one shared, growing buffer, handing
 * each checked conversion to snprintf. vstrnfmt runs a formatter over the buffer; it copies plain
 * characters and turns conversions into fields, taking arguments from the front of the list. A
 * failure at any step passes up as an empty optional or false and ends as length 0.
 * format_shared_va repeats vstrnfmt with a doubled buffer until the result surely fits.
 */
#include "base/text/format.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/exits.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_field = 1023;
constexpr std::size_t longest_conversion = 100;
constexpr std::size_t first_shared_size = 1024;

// Views returned by format_shared_va point into this, so growth or release leaves earlier ones
// dangling.
std::vector<char> format_shared_buffer;

/// One conversion, with the values of its stars filled in.
struct conversion {
    std::string layout;  ///< Flags, width and precision.
    char letter = '\0';
    bool capitalise = false;
};

/// Whether a layout is flags, width and precision in that order, and asks for no over-long field.
bool is_sound_layout(std::string_view layout) {
    const auto skip = [&](std::string_view characters) {
        layout.remove_prefix(std::min(layout.find_first_not_of(characters), layout.size()));
    };
    const auto skip_size = [&] {
        // leading_number saturates, so a very long row of digits still counts as too large and
        // does not wrap to a small size.
        const bool fits = layout.empty() || !is_digit(layout.front()) ||
                          static_cast<std::size_t>(leading_number(layout)) <= longest_field;
        skip("0123456789");
        return fits;
    };

    // Zeros go with the flags: in "-08.3" this removes "-0", then 8 is checked as width and 3 as
    // precision. A negative star value works as a width, since its minus reads as a flag, but
    // after the point it makes the layout unsound.
    skip("-+ #0");
    if (!skip_size()) return false;
    if (!layout.starts_with('.')) return layout.empty();
    layout.remove_prefix(1);
    return skip_size() && layout.empty();
}

// The type of the value must match marker and letter, because the format is built at run time and
// the compiler cannot check it.
template <typename Value>
std::string print_field(const conversion& field, std::string_view length_marker, Value value) {
    std::string format = "%";
    format.append(field.layout).append(length_marker).push_back(field.letter);
    std::array<char, longest_field + 1> text;
    const int length = std::snprintf(text.data(), text.size(), format.c_str(), value);
    // snprintf returns the uncut length, or a negative number on error, so the length is capped at
    // the 1023 characters present, and an error gives an empty text.
    return {text.data(), std::min(static_cast<std::size_t>(std::max(length, 0)), longest_field)};
}

std::string integer_field(const conversion& field, long long value) {
    if (field.letter == 'c') return print_field(field, "", static_cast<int>(value));
    if (field.letter == 'd' || field.letter == 'i') return print_field(field, "ll", value);
    // The unsigned conversions show a 32-bit word, with or without the 'l' marker.
    return print_field(field, "", static_cast<std::uint32_t>(value));
}

std::string text_field(const conversion& field, std::string_view value) {
    std::string text(value.substr(0, longest_field));
    return field.layout.empty() ? text : print_field(field, "", text.c_str());
}

/// One walk through a format and its arguments.
class formatter {
public:
    formatter(std::span<char> room, std::string_view format, format_arguments arguments)
        : room_(room), format_(format), arguments_(arguments) {}

    /// Fills the room and returns the length written, which is 0 for a malformed format.
    std::size_t run() {
        while (!format_.empty()) {
            const char c = next_character();
            if (c != '%' || skip('%')) {
                // A full room ends the walk at the next plain character, so conversions behind it
                // are neither checked nor given their arguments.
                if (written_ == room_.size()) break;
                room_[written_++] = c;
            } else if (!(skip('n') ? store_count() : write_field())) {
                return 0;
            }
        }
        return written_;
    }

private:
    char next_character() {
        const char c = format_.front();
        format_.remove_prefix(1);
        return c;
    }

    bool skip(char c) {
        if (!format_.starts_with(c)) return false;
        format_.remove_prefix(1);
        return true;
    }

    const format_argument* next_argument(argument_type type) {
        if (arguments_.empty() || arguments_.front().type != type) return nullptr;
        const format_argument* const argument = &arguments_.front();
        arguments_ = arguments_.subspan(1);
        return argument;
    }

    bool store_count() {
        const format_argument* const argument = next_argument(argument_type::counter);
        if (argument) *argument->counter = static_cast<int>(written_);
        return argument != nullptr;
    }

    std::optional<conversion> read_conversion() {
        conversion field;
        // Gives no result when the format runs out before a letter or the layout reaches 100
        // characters. An 'l' is dropped, because integer_field adds the marker that fits the value
        // it passes.
        while (!format_.empty() && field.layout.size() < longest_conversion) {
            const char c = next_character();
            if (c == '*') {
                const format_argument* const size = next_argument(argument_type::integer);
                if (!size) return std::nullopt;
                field.layout += std::to_string(size->integer);
            } else if (c == '^') {
                field.capitalise = true;
            } else if (!is_letter(c)) {
                field.layout += c;
            } else if (c != 'l') {
                field.letter = c;
                return field;
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> field_text(const conversion& field) {
        const format_argument* const argument = next_argument(argument_type_of_letter(field.letter));
        if (!argument || !is_sound_layout(field.layout)) return std::nullopt;
        switch (argument->type) {
            case argument_type::integer: return integer_field(field, argument->integer);
            case argument_type::real: return print_field(field, "", argument->real);
            case argument_type::text: return text_field(field, argument->text);
            case argument_type::pointer: return print_field(field, "", argument->pointer);
            default: return std::nullopt;
        }
    }

    bool write_field() {
        const std::optional<conversion> field = read_conversion();
        if (!field) return false;
        std::optional<std::string> text = field_text(*field);
        if (!text) return false;
        // Works on the finished field and so passes over padding: "%^6s" with "orc" gives three
        // blanks and "Orc".
        if (field->capitalise) text = capitalised(*text);
        written_ += text->copy(room_.data() + written_, room_.size() - written_);
        return true;
    }

    std::span<char> room_;
    std::string_view format_;
    format_arguments arguments_;
    std::size_t written_ = 0;
};

}  // namespace

std::size_t vstrnfmt(std::span<char> buffer, std::string_view format, format_arguments arguments) {
    if (buffer.empty()) quit_program("Called vstrnfmt() with empty buffer!");
    // One character is held back for the terminator, so a buffer of 8 takes 7 at most.
    const std::size_t length = formatter(buffer.first(buffer.size() - 1), format, arguments).run();
    buffer[length] = '\0';
    return length;
}

std::string_view format_shared_va(std::string_view format, format_arguments arguments) {
    if (format_shared_buffer.empty()) format_shared_buffer.resize(first_shared_size);
    while (true) {
        const std::size_t length = vstrnfmt(format_shared_buffer, format, arguments);
        // A result that fills the room may have been cut, so it is tried again: 1023 characters in
        // 1024 lead to 2048. A malformed format has length 0 and returns at once.
        if (length + 1 < format_shared_buffer.size()) return {format_shared_buffer.data(), length};
        format_shared_buffer.resize(format_shared_buffer.size() * 2);
    }
}

// Assigning a new vector gives up the memory, which clear() would keep.
void format_shared_release() { format_shared_buffer = std::vector<char>(); }

}  // namespace duskmoor
