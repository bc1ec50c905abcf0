#pragma once

#include <string>

#include "base/text_stream.h"

namespace duskmoor {

/// Writes running text to a file in lines of at most 75 characters.
class wrapping_writer {
public:
    explicit wrapping_writer(const text_stream& file) : file_(file) {}

    /// Adds to the paragraph. A line end in the text ends the line.
    void write_wrapped_text(std::string_view text);

    /// Writes what is left of the paragraph, and an empty line.
    void end_paragraph();

private:
    void add_blank();
    void add_visible(char symbol);
    void end_line();

    const text_stream& file_;
    std::string line_;
};

}  // namespace duskmoor
