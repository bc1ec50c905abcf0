#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/format.h"

namespace duskmoor {

/// Why the program ends; a normal end has no text.
using exit_text = std::optional<std::string_view>;

/// Stands before each text on the standard error stream.
inline std::string program_name;

/// Shows an error text in place of the standard error stream.
inline std::function<void(std::string_view)> error_print_hook;

/// Called first by `quit_program` and by `core`; either may end the process itself.
inline std::function<void(exit_text)> quit_hook;
inline std::function<void(exit_text)> core_hook;

/// Writes an error text to the standard error stream, whatever hook is set.
void error_print_plainly(std::string_view text);

/// Tells the user of an error.
void error_print(std::string_view text);

/// The status of a quit: 0 without a text, the number itself for "+n" or "-n", otherwise 1.
int exit_status_for(exit_text text);

/// Ends the program, reporting `text` unless it is a signed number.
[[noreturn]] void quit_program(exit_text text = std::nullopt);

/// Ends the program after an internal failure.
[[noreturn]] void core(exit_text text);

template <typename... Args>
void error_print_formatted(format_for<Args...> format, const Args&... args) {
    error_print(format_text(format, args...));
}

template <typename... Args>
[[noreturn]] void quit_formatted(format_for<Args...> format, const Args&... args) {
    quit_program(format_text(format, args...));
}

template <typename... Args>
[[noreturn]] void core_formatted(format_for<Args...> format, const Args&... args) {
    core(format_text(format, args...));
}

}  // namespace duskmoor
