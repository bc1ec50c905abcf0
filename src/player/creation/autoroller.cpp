/*
 * Rerolls birth stats until they meet the player's minima, and shows how often each minimum has
 * been met. The minima are asked for first, each checked against the best value that race and
 * class allow. Each round then calls `roll_birth_stats` and compares the adjusted
 * `birth_stat_values`. Whatever ends a run, the last roll stays in the character. Roll and match
 * counts belong to the object and carry on through later runs.
 */
#include "player/creation/autoroller.h"

#include <algorithm>

#include "base/input/read_key.h"
#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "player/creation/birth_menu.h"
#include "player/creation/birth_rolls.h"
#include "player/stats.h"
#include "player/tables/classes.h"

namespace duskmoor {
namespace {

// The natural roll's ceiling: dice of 3, 4 and 5 sides at their highest, plus the base of 5.
constexpr int best_natural_roll = 17;
constexpr int most_rolls = 1'000'000;

/// The first rolls of a run are all shown; later only one in so many, with a pause to read it.
constexpr int rolls_shown_singly = 100;
constexpr int rolls_between_pauses = 25;
constexpr int pause_milliseconds = 100;

constexpr int first_minimum_row = 9;
constexpr int minimum_label_column = 3;
constexpr int minimum_entry_column = 30;
constexpr int longest_minimum = 8;

constexpr int first_progress_row = 2;
constexpr int label_column = 61;
constexpr int value_column = 66;
constexpr int count_column = 73;
constexpr int round_row = 9;
constexpr int abort_row = 11;

// Takes each random step at its largest. Without the maximising option, 17 with two steps up gives
// 18, then 38, which is 18/20.
int best_possible(stat_id stat) { return birth_stat_step(best_natural_roll, birth_adjustment(stat), true); }

int ask_minimum(stat_id stat) {
    while (true) {
        term_blank_cells(minimum_entry_column, first_minimum_row + to_int(stat), longest_minimum);
        // A cancelled edit counts as empty text. A value above the limit is asked for again,
        // because no roll could reach it.
        const int value = stat_value_of(leading_number(edit_text_line("", longest_minimum).value_or("")));
        if (value <= best_possible(stat)) return std::max(value, 0);
    }
}

void draw_progress_screen() {
    constexpr int answer_column = 15;
    const std::pair<std::string_view, std::string_view> facts[] = {
        {"Name        :", character_name},
        {"Sex         :", player_sex_row().name},
        {"Race        :", player_race_row().name},
        {"Class       :", player_class_row().name},
    };

    term_blank_screen();
    int row = first_progress_row;
    for (const auto& [label, answer] : facts) {
        put_text_at(label, row, 1);
        put_text_colored_at(colour::light_blue, answer, row++, answer_column);
    }
    for (const stat_id stat : all_stats)
        put_text_at(stat_label(stat), first_progress_row + to_int(stat), label_column);
    put_text_at("Round:", round_row, label_column);
    put_text_at("(Hit ESC to abort)", abort_row, label_column);
}

}  // namespace

void autoroller::ask_minima() {
    draw_birth_backdrop();
    draw_birth_title("Enter minimum values for these stats");
    for (const stat_id stat : all_stats) {
        const std::string limit = format_text("(Max of %2d):  |", stat_points_of(best_possible(stat)));
        put_text_at(format_text("%-5s%-20s", stat_label(stat), limit), first_minimum_row + to_int(stat),
                    minimum_label_column);
    }
    // A separate loop, so that all the limits are on the screen before the first question.
    for (const stat_id stat : all_stats) minimum_[stat] = ask_minimum(stat);
}

void autoroller::run() {
    draw_progress_screen();
    // The singly shown rolls are counted from here. A run that starts after roll 130 shows 131 to
    // 229, then 250, 275 and so on.
    const int run_start = roll_count_;
    while (true) {
        roll_birth_stats();
        // The count must rise before `show_counts` divides by it. At the limit the roll is kept
        // without being compared.
        if (++roll_count_ >= most_rolls || roll_meets_minima()) return;

        const bool pauses = roll_count_ % rolls_between_pauses == 0;
        if (!pauses && roll_count_ >= run_start + rolls_shown_singly) continue;
        show_counts();
        if (pauses) term_delay(pause_milliseconds);
        // Keys are polled only on rolls that are shown, and a key keeps the present roll even if
        // it misses the minima.
        if (poll_key()) return;
    }
}

bool autoroller::roll_meets_minima() {
    // No early return at the first miss, because the matches of the remaining stats must still be
    // counted.
    bool meets_all = true;
    for (const stat_id stat : all_stats) {
        if (birth_stat_values[stat] >= minimum_[stat]) {
            ++matches_[stat];
        } else {
            meets_all = false;
        }
    }
    return meets_all;
}

void autoroller::show_counts() const {
    for (const stat_id stat : all_stats) {
        const int row = first_progress_row + to_int(stat);
        show_line_colored(colour::light_green, format_stat_value(birth_stat_values[stat]), row, value_column);

        // Tenths of a percent: 37 matches in 250 rolls give 148, shown as 14.8%. A million matches
        // times 1000 still fits a 32-bit int.
        const int per_mille = matches_[stat] * 1000 / roll_count_;
        if (matches_[stat] == 0) {
            put_text_colored_at(colour::red, "(NONE)", row, count_column);
        } else {
            put_text_colored_at(per_mille < 100 ? colour::yellow : colour::light_green,
                                format_text("%3d.%d%%", per_mille / 10, per_mille % 10), row, count_column);
        }
    }
    put_text_at(format_text("%6d", roll_count_), round_row, count_column);
    term_refresh();
}

}  // namespace duskmoor
