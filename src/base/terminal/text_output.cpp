/*
 * Writes text into the wanted screen of the current terminal, where it waits for a refresh to be
 * seen. Plain text goes out in one call and is cut at the right edge. Wrapped text goes through
 * `word_wrapper`, which tracks its own position, writes one character at a time, and reads the
 * screen back to find the letters of a word that must move to the next row.
 */
#include "base/terminal/text_output.h"

#include <vector>

#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/term_record.h"
#include "base/text/strings.h"

namespace duskmoor {
namespace {

/// Writes character by character, and keeps the last column free of all but blanks.
class word_wrapper {
public:
    word_wrapper(term_cursor start, int margin) : x_(start.x), y_(start.y), margin_(margin) {}

    void write(colour attr, char symbol) {
        if (symbol == '\n') begin_next_row();
        if (!is_printable(symbol)) symbol = ' ';
        // At width 80 a letter due in column 79 moves on with its word, while a blank may still be
        // written there; `put` drops further blanks.
        if (symbol != ' ' && x_ >= last_column_) carry_word_to_next_row();
        put({attr, symbol});
    }

    bool is_below_screen() const { return y_ >= term_dimensions().height; }

private:
    void put(glyph look) {
        if (x_ <= last_column_) term_write_char_at(x_++, y_, look.attr, look.symbol);
    }

    void begin_next_row() {
        x_ = margin_;
        // Below the last row this call fails and nothing scrolls, but `y_` keeps counting, which
        // `is_below_screen` relies on.
        term_blank_cells(x_, ++y_);
    }

    /// The column at which the unfinished word begins, unless there is none or it fills the row.
    std::optional<int> start_of_word() const {
        // A blank already fills the last column, so the word before it is complete.
        if (x_ > last_column_) return std::nullopt;
        for (int x = last_column_ - 1; x >= margin_; --x) {
            const std::optional<glyph> cell = term_read_cell(x, y_);
            if (cell && cell->symbol == ' ') return x + 1;
        }
        return std::nullopt;
    }

    void carry_word_to_next_row() {
        std::vector<glyph> word;
        if (const std::optional<int> start = start_of_word()) {
            // The letters must be read before their cells are blanked. At width 80 with the
            // nearest blank in column 74, those in columns 75 to 78 are carried over.
            for (int x = *start; x < last_column_; ++x) word.push_back(*term_read_cell(x, y_));
            term_blank_cells(*start, y_);
        }
        begin_next_row();
        for (const glyph letter : word) put(letter);
    }

    int x_;
    int y_;
    int margin_;
    int last_column_ = term_dimensions().width - 1;
};

/// Leaves the cursor behind the last cell, so that further wrapped text falls off the screen too.
void park_cursor_at_end(term& window) {
    // With x at the width, the next letter that `word_wrapper` gets finds no word to carry and
    // begins a row below the screen, where writes fail.
    term_cursor& cursor = window.wanted.cursor;
    cursor = {.x = window.width, .y = window.height - 1, .off = true, .visible = cursor.visible};
}

}  // namespace

colour displayed_colour(colour attr) { return options.use_colour ? attr : colour::white; }

void put_text_at(std::string_view text, int row, int column) {
    put_text_colored_at(colour::white, text, row, column);
}

void put_text_colored_at(colour attr, std::string_view text, int row, int column) {
    term_write_text_at(column, row, displayed_colour(attr), text);
}

void show_line(std::string_view text, int row, int column) {
    show_line_colored(colour::white, text, row, column);
}

void show_line_colored(colour attr, std::string_view text, int row, int column) {
    // Blanking comes first, since it also moves the cursor; the text then leaves the cursor behind
    // its last character.
    term_blank_cells(column, row);
    put_text_colored_at(attr, text, row, column);
}

void clear_rows_below(int row) {
    for (int y = row; y < term_dimensions().height; ++y) term_blank_cells(0, y);
}

void cursor_to_row_col(int row, int column) { term_move_cursor(column, row); }

void wrap_text_colored(colour attr, std::string_view text, const wrap_layout& layout) {
    if (!current_term) return;

    term_cursor start = term_cursor_position();
    start.x = layout.column.value_or(start.x);
    start.y = layout.row.value_or(start.y);
    term_move_cursor(start.x, start.y);

    word_wrapper wrapper(start, layout.margin);
    for (const char symbol : text) wrapper.write(displayed_colour(attr), symbol);
    if (wrapper.is_below_screen()) park_cursor_at_end(*current_term);
}

std::string read_screen_row(int row, int width) {
    std::string text;
    for (int x = 0; x < width; ++x) {
        const char symbol = term_read_cell(x, row).value_or(glyph{}).symbol;
        text += is_printable(symbol) ? symbol : ' ';
    }
    return text;
}

}  // namespace duskmoor
