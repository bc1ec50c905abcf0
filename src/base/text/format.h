#pragma once

// The formatter. Formats are those of printf, with two differences: the flag '^' capitalises its
// field ("%^s hits you."), and arguments carry their types, so that "%d" takes any integer and
// "%s" any kind of text. A literal format is checked against its arguments at compile time.

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/text/strings.h"

namespace duskmoor {

/// What a conversion takes from the argument list.
enum class argument_type { none, integer, real, text, pointer, counter };

/// The type of argument that a conversion letter takes; `none` for a letter that is not one.
constexpr argument_type argument_type_of_letter(char letter) {
    if (std::string_view("diouxXc").find(letter) != std::string_view::npos) return argument_type::integer;
    if (std::string_view("eEfgG").find(letter) != std::string_view::npos) return argument_type::real;
    if (letter == 's') return argument_type::text;
    if (letter == 'p') return argument_type::pointer;
    return argument_type::none;
}

/// The type of argument that a value of type `T` makes.
template <typename T>
constexpr argument_type argument_type_of() {
    if (std::is_integral_v<T>) return argument_type::integer;
    if (std::is_floating_point_v<T>) return argument_type::real;
    if (std::is_convertible_v<const T&, std::string_view>) return argument_type::text;
    if (std::is_same_v<T, int*>) return argument_type::counter;
    return std::is_pointer_v<T> ? argument_type::pointer : argument_type::none;
}

/// One argument together with its type. It refers to a text and does not copy it.
struct format_argument {
    template <std::integral Integer>
    format_argument(Integer value) : type(argument_type::integer), integer(static_cast<long long>(value)) {}
    format_argument(double value) : type(argument_type::real), real(value) {}
    format_argument(std::string_view value) : type(argument_type::text), text(value) {}
    format_argument(const std::string& value) : type(argument_type::text), text(value) {}
    format_argument(const char* value) : type(argument_type::text), text(value ? value : "") {}
    format_argument(const void* value) : type(argument_type::pointer), pointer(value) {}
    format_argument(int* value) : type(argument_type::counter), counter(value) {}

    argument_type type;
    std::string_view text;
    union {
        long long integer = 0;
        double real;
        const void* pointer;
        int* counter;
    };
};

using format_arguments = std::span<const format_argument>;

/// Whether a format is well formed and takes exactly the arguments `types`.
constexpr bool format_takes(std::string_view format, std::span<const argument_type> types) {
    std::size_t taken = 0;
    const auto take = [&](argument_type type) { return taken < types.size() && types[taken++] == type; };

    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i == format.size()) return false;
        if (format[i] == '%') continue;
        if (format[i] == 'n') {
            if (!take(argument_type::counter)) return false;
            continue;
        }
        for (; i < format.size() && (format[i] == 'l' || !is_letter(format[i])); ++i) {
            if (format[i] == '*' && !take(argument_type::integer)) return false;
        }
        if (i == format.size() || !take(argument_type_of_letter(format[i]))) return false;
    }
    return taken == types.size();
}

/// A format kept in one of the game's own tables, which may leave its last arguments unused.
/// Text from a player or a file is never a format.
struct table_format {
    std::string_view text;
};

/// A format known to suit the arguments `Args`.
template <typename... Args>
class checked_format {
public:
    template <std::convertible_to<std::string_view> Text>
    consteval checked_format(const Text& text) : text_(text) {
        constexpr std::array<argument_type, sizeof...(Args)> types{argument_type_of<Args>()...};
        if (!format_takes(text_, types)) throw "the format does not match its arguments";
    }
    constexpr checked_format(table_format format) : text_(format.text) {}

    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

/// The format parameter of a routine whose other parameters are `const Args&...`.
template <typename... Args>
using format_for = checked_format<std::type_identity_t<Args>...>;

/// Formats into `buffer`, cutting and terminating the result, and returns its length.
/// A malformed conversion, or one without a suitable argument, makes the whole result empty.
std::size_t vstrnfmt(std::span<char> buffer, std::string_view format, format_arguments arguments);

/// Formats into the one shared buffer, which grows as needed and is overwritten by the next call.
std::string_view format_shared_va(std::string_view format, format_arguments arguments);

/// Gives the shared buffer's memory back.
void format_shared_release();

/// `format_shared_va` on its own arguments, none of which may lie in the shared buffer.
template <typename... Args>
std::string_view format_shared(format_for<Args...> format, const Args&... args) {
    return format_shared_va(format.text(), std::array<format_argument, sizeof...(Args)>{args...});
}

/// The formatted text. This is the form that game code uses.
template <typename... Args>
[[nodiscard]] std::string format_text(format_for<Args...> format, const Args&... args) {
    return std::string(format_shared(format, args...));
}

/// `vstrnfmt` on its own arguments.
template <typename... Args>
std::size_t format_bounded(std::span<char> buffer, format_for<Args...> format, const Args&... args) {
    return vstrnfmt(buffer, format.text(), std::array<format_argument, sizeof...(Args)>{args...});
}

/// Formats behind the first `used` characters of `buffer`, and adds the new ones to `used`.
template <typename... Args>
void format_append(std::span<char> buffer, std::size_t& used, format_for<Args...> format,
                   const Args&... args) {
    if (used < buffer.size()) used += format_bounded(buffer.subspan(used), format, args...);
}

}  // namespace duskmoor
