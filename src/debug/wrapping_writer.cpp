/*
 * Collects text in a line buffer and writes it out whenever a word, a line end or the end of a
 * paragraph requires it.
 */
#include "debug/wrapping_writer.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_wrapped_line = 75;

/// No word is begun on a line that is this full.
constexpr std::size_t full_line = 73;

}  // namespace

void wrapping_writer::write_wrapped_text(std::string_view text) {
    for (const char symbol : text) {
        if (symbol == '\n') {
            end_line();
        } else if (symbol == ' ' || !is_printable(symbol)) {
            add_blank();
        } else {
            add_visible(symbol);
        }
    }
}

void wrapping_writer::end_paragraph() {
    while (line_.ends_with(' ')) line_.pop_back();
    if (!line_.empty()) end_line();
    end_line();
}

void wrapping_writer::add_blank() {
    // Blanks at the start of a line are dropped, so a wrapped line never begins with one.
    if (line_.size() >= full_line) return end_line();
    if (!line_.empty()) line_ += ' ';
}

void wrapping_writer::add_visible(char symbol) {
    // The unfinished word moves to the next line. Without a blank to break at, the full 75
    // characters are written and the word goes on below.
    if (line_.size() == longest_wrapped_line) {
        const std::size_t blank = line_.rfind(' ');
        stream_put_line(file_, line_.substr(0, blank));
        line_ = blank == line_.npos ? "" : line_.substr(blank + 1);
    }
    line_ += symbol;
}

void wrapping_writer::end_line() {
    stream_put_line(file_, line_);
    line_.clear();
}

}  // namespace duskmoor
