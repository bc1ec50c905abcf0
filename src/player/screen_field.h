#pragma once

#include <string_view>

#include "base/colour.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"

namespace duskmoor {

/// A word of the sidebar or the status line, in its colour.
struct field_text {
    std::string_view text;
    colour attr = colour::white;
};

/// A fixed place on the main screen.
struct screen_field {
    int row;
    int column;
    int width;

    /// Fills the whole field, so that nothing of a longer text stays behind.
    void show(const field_text& content) const {
        put_text_colored_at(content.attr, format_text("%-*s", width, content.text), row, column);
    }
};

}  // namespace duskmoor
