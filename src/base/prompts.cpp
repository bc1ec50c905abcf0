/*
 * Asks the player for keys, yes or no, texts and quantities, mostly on the top line. A prompt is
 * shown after waiting messages are flushed, and the line is cleared once the answer is in. Text is
 * edited wherever the cursor stands, so `prompt_text` must show its prompt before it calls
 * `edit_text_line`. Repeatable keys and quantities are looked for in the command's record first,
 * and new answers are stored there.
 */
#include "base/prompts.h"

#include <algorithm>
#include <utility>

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"

namespace duskmoor {
namespace {

void show_prompt(std::string_view prompt) {
    message_flush();
    show_line(prompt, 0, 0);
}

/// The cells in which a text is edited.
struct text_field {
    int x;
    int y;
    int width;

    void show(colour attr, std::string_view text) const {
        term_blank_cells(x, y, width);
        put_text_colored_at(attr, text, y, x);
    }
};

text_field field_at_cursor(int longest) {
    const term_cursor cursor = term_cursor_position();
    const int x = cursor.x < screen_columns ? cursor.x : 0;
    // As `x` is below `screen_columns`, the upper limit is at least 1, which `std::clamp` needs.
    // On 80 columns, a cursor at 70 and a `longest` of 20 give a width of 10.
    return {x, cursor.y, std::clamp(longest, 1, screen_columns - x)};
}

void apply_editing_key(std::string& text, char typed, int longest) {
    if (key::is_erase(typed)) {
        if (!text.empty()) text.pop_back();
    } else if (is_printable(typed) && length_of(text) < longest) {
        text += typed;
    } else {
        bell_request();
    }
}

// Unlike `std::clamp`, this is defined for a negative maximum, and gives 0.
int within(int quantity, int maximum) { return std::max(0, std::min(quantity, maximum)); }

}  // namespace

std::optional<char> prompt_key(std::string_view prompt) {
    show_prompt(prompt);
    const char typed = read_key();
    clear_top_line();
    if (typed == key::escape) return std::nullopt;
    return typed;
}

std::optional<char> prompt_key_repeatable(std::string_view prompt) {
    if (const std::optional<char> recorded = cmd_repeat_get_key()) return recorded;
    const std::optional<char> answer = prompt_key(prompt);
    // Escape is not recorded, so only a real answer can be repeated.
    if (answer) cmd_repeat_put_key(*answer);
    return answer;
}

bool ask_yes_no(std::string_view question) {
    show_prompt(format_text("%.70s[y/n] ", question));
    char answer = to_lower(read_key());
    // With `quick_messages` the first key settles it, and anything but a yes counts as no.
    while (!options.quick_messages && !is_one_of(answer, 'y', 'n', key::escape)) {
        bell_request();
        answer = to_lower(read_key());
    }
    clear_top_line();
    return answer == 'y';
}

std::optional<std::string> prompt_text(std::string_view prompt, std::string_view offered, int longest) {
    show_prompt(prompt);
    std::optional<std::string> answer = edit_text_line(offered, longest);
    clear_top_line();
    return answer;
}

std::optional<std::string> edit_text_line(std::string_view offered, int longest) {
    const text_field field = field_at_cursor(longest);
    // An offer wider than the field is cut, and Return then accepts the cut text.
    std::string text(offered.substr(0, field.width));
    field.show(colour::yellow, text);
    cursor_to_row_col(field.y, field.x);

    char typed = read_key();
    // The loop below applies this same key, so the clearing must come first: with "hero" offered,
    // "a" and Return give "a". An erase key simply leaves the field empty.
    if (!key::is_enter(typed)) text.clear();  // Any other first key replaces the offer.
    for (; !key::is_enter(typed); typed = read_key()) {
        if (typed == key::escape) {
            field.show(colour::white, "");
            return std::nullopt;
        }
        apply_editing_key(text, typed, field.width);
        field.show(colour::white, text);
    }
    field.show(colour::white, text);
    return text;
}

int prompt_quantity(std::string_view prompt, int maximum, quantity_offer offer) {
    constexpr int longest_answer = 6;

    // The count is used up here, so it cannot answer a later question as well.
    if (cmd_count != 0) return within(std::exchange(cmd_count, 0), maximum);
    if (maximum != 1) {
        // The recorded number is limited afresh, since the maximum may have shrunk since then.
        if (const std::optional<int> recorded = cmd_repeat_get_number()) return within(*recorded, maximum);
    }

    const std::string question =
        prompt.empty() ? format_text("Quantity (1-%d): ", maximum) : std::string(prompt);
    const std::string offered = std::to_string(offer == quantity_offer::all ? maximum : 1);
    const std::string answer = prompt_text(question, offered, longest_answer).value_or("");

    const bool wants_all = !answer.empty() && is_letter(answer.front());
    // With a maximum of 12, both "a" and "30" give 12.
    const int quantity = within(wants_all ? maximum : leading_number(answer), maximum);
    if (quantity > 0) cmd_repeat_put_number(quantity);
    return quantity;
}

void pause_for_key(int row) {
    constexpr int hint_column = 23;
    show_line("", row, 0);
    put_text_at("[Press any key to continue]", row, hint_column);
    read_key();
    show_line("", row, 0);
}

}  // namespace duskmoor
