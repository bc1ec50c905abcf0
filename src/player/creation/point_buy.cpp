/*
 * Lets the player spend a fixed stock of points on the six stats, one key press at a time. Each
 * pass redraws the sheet with the balance, reads a key and buys or sells one step of the matching
 * stat, which changes player at once. The loop ends only on escape with a balance of exactly zero.
 */
#include "player/creation/point_buy.h"

#include <algorithm>

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/birth_sheet.h"
#include "player/stats.h"

namespace duskmoor {
namespace {

constexpr int starting_points = 34;
constexpr int starting_stat = 8;

/// The small letter raises a stat, the capital lowers it.
constexpr enum_array<stat_id, char, stat_count> stat_keys{{'s', 'i', 'w', 'd', 'c', 'h'}};

/// A stat that has reached this cannot be raised further.
int buying_limit(stat_id stat) {
    if (options.maximise_mode) return 17;
    // Without maximise_mode the limit follows the birth adjustment: plus 2 allows 26 above
    // highest_plain_stat, plus 8 or more allows 104, and minus 3 lowers it by 3.
    const int steps = birth_adjustment(stat);
    return highest_plain_stat + (steps > 0 ? 13 * std::min(steps, 8) : steps);
}

/// What the last step up to a value costs, and what stepping down from it gives back.
int price_of(int value) {
    int price = 0;
    // Each threshold reached adds one: values from 8 to 14 cost 1 and 15 costs 2, so raising a
    // stat from 8 to 15 takes 6 + 2 = 8 points.
    for (const int dearer_from : {4, 15, 19, 68, 98}) price += value >= dearer_from;
    return price;
}

void set_stat(stat_id stat, int value) { player.stat_max[stat] = player.stat_cur[stat] = value; }

/// Returns the points spent.
int buy_step(stat_id stat) {
    const int value = player.stat_max[stat];
    if (value >= buying_limit(stat)) return 0;
    set_stat(stat, value + (value < highest_plain_stat ? 1 : 10));
    return price_of(player.stat_max[stat]);
}

/// Returns the points given back.
int sell_step(stat_id stat) {
    const int value = player.stat_max[stat];
    if (player.stat_use[stat] <= lowest_stat) return 0;
    set_stat(stat, value - (value > highest_plain_stat ? 10 : 1));
    // Priced at the value being left, which is what buying it cost, so a step up and back down
    // leaves the balance unchanged.
    return price_of(value);
}

void draw_point_buy(int points) {
    constexpr int first_stat_row = 1;
    constexpr int key_column = 73;

    show_birth_sheet(birth_sheet_page::main);
    for (const stat_id stat : all_stats) {
        put_text_at(format_text("<-%c/%c->", to_upper(stat_keys[stat]), stat_keys[stat]),
                    first_stat_row + to_int(stat), key_column);
    }

    const colour balance = points > 0 ? colour::yellow : points == 0 ? colour::green : colour::red;
    put_text_at("[", birth_prompt_row, birth_prompt_column);
    term_write_text(displayed_colour(balance), format_text("%d", points));
    term_write_text(colour::white, " points left. Press 'ESC' whilst on 0 points to finish.]");
}

}  // namespace

void buy_stats_with_points() {
    start_at_first_level();
    for (const stat_id stat : all_stats) set_stat(stat, starting_stat);

    int points = starting_points;
    while (true) {
        draw_point_buy(points);
        const char typed = read_key();
        if (typed == key::escape && points == 0) return;

        for (const stat_id stat : all_stats) {
            // One point is enough to start any step, so a step of price 2 can leave minus 1; the
            // player must then sell before finishing.
            if (typed == stat_keys[stat] && points > 0) points -= buy_step(stat);
            if (typed == to_upper(stat_keys[stat])) points += sell_step(stat);
        }
    }
}

}  // namespace duskmoor
