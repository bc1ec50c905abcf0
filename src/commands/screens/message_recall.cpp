/*
 * Shows the message log a page at a time, the newest message lowest, until Escape. The command
 * draws the page, reads a key and hands it to `obey`, which changes the browser's state or rings
 * the bell; the next drawing shows the effect. Messages are known by age, counted from 0 for the
 * newest. A search moves the page through `scroll`, so it keeps to the same limits as the keys.
 */
#include <algorithm>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/message_log.h"
#include "base/messages.h"
#include "base/screens/text_browser.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "commands/screens/information.h"

namespace duskmoor {
namespace {

constexpr int messages_per_page = 20;
constexpr int newest_row = 21;
constexpr int hint_row = screen_rows - 1;
constexpr int sideways_step = screen_columns / 2;

class message_browser {
public:
    void draw() const {
        term_blank_screen();
        const int shown = std::min(messages_per_page, count_ - first_age_);
        for (int i = 0; i < shown; ++i) {
            // Age grows upwards: with `first_age_` 20, row 21 holds message 20 and row 20 message
            // 21. An offset past the end of a message leaves an empty line.
            draw_message(message_log_text(first_age_ + i).erase(0, offset_), newest_row - i);
        }
        show_line(format_text("Message Recall (%d-%d of %d), Offset %d", first_age_, first_age_ + shown - 1,
                              count_, offset_),
                  0, 0);
        show_line("[Press 'p' for older, 'n' for newer, ..., or ESCAPE]", hint_row, 0);
    }

    void obey(char typed) {
        switch (typed) {
            case '8':
            case key::enter:
            case key::newline: return scroll(1);
            case '+': return scroll(messages_per_page / 2);
            case 'p':
            case key::control('P'):
            case ' ': return scroll(messages_per_page);
            case 'n':
            case key::control('N'): return scroll(-messages_per_page);
            case '-': return scroll(-messages_per_page / 2);
            case '2': return scroll(-1);
            case '4': return shift(-sideways_step);
            case '6': return shift(sideways_step);
            case '=': shown_text_ = ask_on_hint_row("Show: ", shown_text_).value_or(""); return;
            case '/': return find_text();
            default: return bell_request();
        }
    }

private:
    void draw_message(std::string_view text, int row) const {
        put_text_at(text, row, 0);
        // An empty text would be found again and again at the same place, and the loop below would
        // not end.
        if (shown_text_.empty()) return;
        for (auto at = text.find(shown_text_); at != text.npos;
             at = text.find(shown_text_, at + shown_text_.size())) {
            // `text` is already cut by the offset, so the place found is also the screen column.
            term_write_text_at(static_cast<int>(at), row, colour::yellow, shown_text_);
        }
    }

    void scroll(int older) {
        const int age = std::max(0, first_age_ + older);
        // Of 30 messages, 'p' goes from age 0 to 20; the next one would give 40 and rings the
        // bell. 'n' from age 5 gives -15, which becomes 0.
        if (age == first_age_ || age >= count_) return bell_request();
        first_age_ = age;
    }

    void shift(int columns) {
        if (offset_ + columns < 0) return bell_request();
        offset_ += columns;
    }

    void find_text() {
        const std::optional<std::string> sought = ask_on_hint_row("Find: ", sought_text_);
        if (!sought) return;

        shown_text_ = sought_text_ = *sought;
        // Starts one older than the lowest message, so the same search repeated goes on to the
        // next match.
        for (int age = first_age_ + 1; age < count_; ++age) {
            if (str_contains(message_log_text(age), *sought)) return scroll(age - first_age_);
        }
        bell_request();
    }

    const int count_ = message_log_count();
    int first_age_ = 0;  ///< Of the message on the lowest row.
    int offset_ = 0;
    std::string shown_text_;   ///< Highlighted wherever it occurs.
    std::string sought_text_;  ///< The last search, which the next one offers again.
};

}  // namespace

void message_recall_command() {
    const saved_screen saved;
    message_browser browser;
    while (true) {
        browser.draw();
        const char typed = read_key();
        if (typed == key::escape) return;
        browser.obey(typed);
    }
}

}  // namespace duskmoor
