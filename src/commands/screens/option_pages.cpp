/*
 * Lets the player edit options as lists of lines, one of them current. `list_cursor` keeps the
 * current line and `switch_list` adds the on and off settings to it; each editor draws, reads one
 * key and obeys it until Escape. Changes go straight into the settings shown, so Escape only
 * leaves and takes nothing back. The screen is blanked once, before the first drawing.
 */
#include "commands/screens/option_pages.h"

#include <algorithm>
#include <vector>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "objects/squelch.h"
#include "world/cheat_marks.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr int first_list_row = 2;
// A description 48 wide and the two characters after it fill columns 0 to 49, so the cursor rests
// on the first letter of "yes" or "no".
constexpr int value_column = 50;

/// The current line of a list, which wraps round at both ends.
struct list_cursor {
    int size;
    int line = 0;

    void advance() { line = (line + 1) % size; }
    void go_back() { line = (line + size - 1) % size; }

    void draw_line(int number, std::string_view text) const {
        show_line_colored(number == line ? colour::light_blue : colour::white, text, first_list_row + number,
                          0);
    }

    char read_key_there() const {
        cursor_to_row_col(first_list_row + line, value_column);
        return read_key();
    }
};

/// A page of options that are on or off.
class switch_list {
public:
    // The list only views the entries, so they must outlive it. It blanks the screen here, so
    // titles and footers have to be drawn after construction.
    explicit switch_list(std::span<const option_entry> entries)
        : entries_(entries), cursor_{static_cast<int>(entries.size())} {
        term_blank_screen();
    }

    /// The row for a further setting, with an empty one above it.
    int footer_row() const { return first_list_row + cursor_.size + 1; }

    char draw_and_read_key() const {
        for (int line = 0; const option_entry& entry : entries_) {
            cursor_.draw_line(line++, format_text("%-48s: %s  (%s)", entry.description,
                                                  entry.value() ? "yes" : "no ", entry.name));
        }
        return cursor_.read_key_there();
    }

    void obey(char typed) {
        if (is_one_of(typed, key::enter, key::newline, ' ', '2')) return cursor_.advance();
        if (is_one_of(typed, '-', '8')) return cursor_.go_back();
        if (is_one_of(typed, 'y', 'Y', '6')) return set_current(true);
        if (is_one_of(typed, 'n', 'N', '4')) return set_current(false);
        bell_request();
    }

private:
    void set_current(bool on) {
        const option_entry& entry = entries_[cursor_.line];
        entry.value() = on;
        if (on && entry.page == option_page::debug) cheat_marks |= entry.cheat_mark();
        cursor_.advance();
    }

    std::span<const option_entry> entries_;
    list_cursor cursor_;
};

void draw_price_threshold(int row) {
    const std::string text =
        format_text("%-48s: %d gold (press $ to cycle)", "Squelch treshold", squelch_price_threshold);
    // The row is written even when empty, so that the threshold goes away once its option is
    // switched off.
    show_line(options.sanity_price ? text : "", row, 0);
}

void cycle_price_threshold() {
    constexpr std::uint32_t step = 5000;
    constexpr std::uint32_t limit = 50000;
    // Runs from 5000 to 45000: 40000 is below 45000 and goes up a step, while 45000 goes back to
    // 5000.
    squelch_price_threshold = squelch_price_threshold < limit - step ? squelch_price_threshold + step : step;
}

void edit_switches(std::span<const option_entry> entries, std::string_view title) {
    switch_list list(entries);
    while (true) {
        show_line(format_text("%s (RET to advance, y/n to set, ESC to accept) ", title), 0, 0);
        if (entries.front().page == option_page::squelch_sanity) draw_price_threshold(list.footer_row());
        switch (const char typed = list.draw_and_read_key()) {
            case key::escape: return;
            case '$': cycle_price_threshold(); break;
            default: list.obey(typed);
        }
    }
}

void cycle_squelch_level(squelch_category category) {
    const std::span<const squelch_level> offered = squelch_levels_offered(category);
    // Finds the first level above the current one, which needs the offered levels in rising order.
    // Past the last, the cycle starts over at `keep_all`.
    const auto next = std::ranges::upper_bound(offered, squelch_levels[category]);
    squelch_levels[category] = next == offered.end() ? squelch_level::keep_all : *next;
}

}  // namespace

void edit_option_page(int page, std::string_view title) {
    // `switch_list` needs its entries side by side, so those of the page are gathered in a vector
    // that lives until the editor returns.
    std::vector<option_entry> entries;
    for (const option_entry& entry : option_table()) {
        if (to_int(entry.page) == page) entries.push_back(entry);
    }
    // A page without options shows nothing; an empty list has no first entry and no line to wrap
    // to.
    if (!entries.empty()) edit_switches(entries, title);
}

void edit_debug_options() { edit_switches(cheat_option_table(), "Debug Options"); }

int next_autosave_interval(int turns) {
    static constexpr int cycle[] = {0, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};
    // Compares with the step before: 100 is found at `cycle[2]` and gives `cycle[3]`, 250. The
    // last value is not compared, so 25000 ends at 0, as an unknown 75 does.
    for (std::size_t i = 1; i < std::size(cycle); ++i) {
        if (cycle[i - 1] == turns) return cycle[i];
    }
    return 0;
}

void edit_autosave_options() {
    switch_list list(autosave_option_table());
    while (true) {
        show_line("Autosave (RET to advance, y/n to set, 'F' for frequency, ESC to accept) ", 0, 0);
        show_line(format_text("Timed autosave frequency: every %d turns", options.autosave_period),
                  list.footer_row(), 0);
        switch (const char typed = list.draw_and_read_key()) {
            case key::escape: return;
            case 'F':
            case 'f': options.autosave_period = next_autosave_interval(options.autosave_period); break;
            default: list.obey(typed);
        }
    }
}

void edit_squelch_rules() {
    list_cursor cursor{squelch_category_count};
    term_blank_screen();
    while (true) {
        show_line("High Level Squelch Rules (RET to advance, SPACE to cycle, ESC to accept) ", 0, 0);
        for (const squelch_category category : enum_values<squelch_category, squelch_category_count>()) {
            cursor.draw_line(to_int(category),
                             format_text("%-20s: %-28s  (SPACE to cycle)", squelch_category_label(category),
                                         squelch_level_name(squelch_levels[category])));
        }

        const char typed = cursor.read_key_there();
        if (typed == key::escape) return;
        if (is_one_of(typed, key::enter, key::newline, '+', '2')) {
            cursor.advance();
        } else if (is_one_of(typed, '-', '8')) {
            cursor.go_back();
        } else if (is_one_of(to_lower(typed), ' ', '4', '6', 'n', 'y')) {
            // The line number is the category's number, as when drawing, so categories must count
            // from 0 without gaps.
            cycle_squelch_level(static_cast<squelch_category>(cursor.line));
        } else {
            bell_request();
        }
    }
}

}  // namespace duskmoor
