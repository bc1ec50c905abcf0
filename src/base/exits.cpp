/*
 * Reports errors and ends the program. A core failure prints its own text and then passes through
 * quit_program, so both hooks get their turn and a second message follows.
 */
#include "base/exits.h"

#include <cstdio>
#include <cstdlib>

#include "base/text/strings.h"

namespace duskmoor {
namespace {

bool is_status_number(std::string_view text) { return text.starts_with('-') || text.starts_with('+'); }

}  // namespace

// This also reports a failed allocation, so it allocates nothing.
void error_print_plainly(std::string_view text) {
    // The precision bounds the text, as a string_view need not end in a null character.
    std::fprintf(stderr, "%s: %.*s\n", program_name.empty() ? "?" : program_name.c_str(),
                 static_cast<int>(text.size()), text.empty() ? "" : text.data());
}

void error_print(std::string_view text) {
    if (error_print_hook) {
        error_print_hook(text);
    } else {
        error_print_plainly(text);
    }
}

int exit_status_for(exit_text text) {
    if (!text) return EXIT_SUCCESS;
    // "+3" ends with status 3, while "disk full" ends with EXIT_FAILURE.
    return is_status_number(*text) ? leading_number(*text) : EXIT_FAILURE;
}

void quit_program(exit_text text) {
    if (quit_hook) quit_hook(text);
    if (text && !is_status_number(*text)) error_print(*text);
    std::exit(exit_status_for(text));
}

void core(exit_text text) {
    if (core_hook) core_hook(text);
    if (text) error_print(*text);
    quit_program("core() failed");
}

}  // namespace duskmoor
