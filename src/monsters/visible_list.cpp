/*
 * Draws a summary of the monsters that the player perceives, one line per race with a count. The
 * live monsters are tallied by race, sorted, and laid out below a heading in as many columns as
 * the height demands. Hallucination and an empty tally each replace the whole list with a single
 * message.
 */
#include "monsters/visible_list.h"

#include <algorithm>
#include <vector>

#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "monsters/monster_list.h"
#include "monsters/race_order.h"
#include "player/player.h"
#include "player/quicksort.h"

namespace duskmoor {
namespace {

constexpr int list_column_width = 26;

struct race_count_entry {
    race_index race;
    int count;
};

bool compare_race_count_entries(const race_count_entry& a, const race_count_entry& b) {
    return compare_races_for_listing(race_order::experience, a.race, b.race);
}

// Wider than `visible`: a monster marked by detection is listed too.
bool is_perceived(const monster& creature) {
    return creature.visible ||
           creature.move_flags.has_any({move_flag::detected_now, move_flag::detected_shown});
}

/// The perceived monsters by race, the race worth most first.
std::vector<race_count_entry> count_perceived_races() {
    std::vector<race_count_entry> entries;
    for (const monster& creature : live_monsters()) {
        if (!is_perceived(creature)) continue;
        // A linear search keeps one entry per race, which the count and the layout both rely on.
        const auto listed = std::ranges::find(entries, creature.race, &race_count_entry::race);
        if (listed == entries.end()) {
            entries.push_back({creature.race, 1});
        } else {
            ++listed->count;
        }
    }
    sort_with_callbacks(entries, compare_race_count_entries);
    // The sort leaves the race worth most at the end, so the order is turned round.
    std::ranges::reverse(entries);
    return entries;
}

// The order of the tests matters: a race never killed is slate even if it is unique or deeper than
// the player has been, and depth in turn outranks uniqueness.
colour name_colour(const monster_race& race) {
    if (race.lore_total_kills == 0) return colour::slate;
    if (race.level > player.max_depth) return colour::violet;
    return race.is_unique() ? colour::light_red : colour::white;
}

void draw_entry(const race_count_entry& entry, int row, int column) {
    const monster_race& race = monster_race_table[entry.race];
    const std::string label =
        entry.count > 1 ? format_text("%s (x%d)", race.name(), entry.count) : race.name();
    show_line_colored(race.shown_attr, format_text("%c ", race.shown_char), row, column);
    // Two columns on, past the symbol and its space.
    show_line_colored(name_colour(race), label, row, column + 2);
}

}  // namespace

void draw_visible_monster_list() {
    term_blank_screen();
    if (player.is(timed::hallucinating)) {
        show_line("You see a lot of pretty colours.", 0, 0);
        return;
    }

    const std::vector<race_count_entry> entries = count_perceived_races();
    if (entries.empty()) {
        show_line("You see no monsters.", 0, 0);
        return;
    }

    int total = 0;
    // The heading counts monsters, not races, so three of one race and one of another make 4.
    for (const race_count_entry& entry : entries) total += entry.count;
    show_line(format_text("You can see %d monster%s", total, total == 1 ? ":" : "s:"), 0, 0);

    const int rows = term_dimensions().height - 1;
    // Row 0 holds the heading. Without a row below it, the division and remainder further down
    // would be by zero.
    if (rows < 1) return;
    for (int place = 0; place < std::ssize(entries); ++place) {
        // Fills downwards, then moves right. With a height of 24 there are 23 rows, so place 25
        // lands on row 3 of the second column, at column 26.
        draw_entry(entries[place], 1 + place % rows, place / rows * list_column_width);
    }
}

}  // namespace duskmoor
