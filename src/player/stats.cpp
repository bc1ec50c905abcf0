/*
 * Does the arithmetic of the stat scale, whose steps are 1 up to 18 and 10 above it. Values are
 * moved by steps, turned into table indexes or whole points, and written out as text. Above 18 a
 * begun point is dropped for the tables but counted as whole for display, so the two conversions
 * must not be swapped. Nothing here changes the player; results go back to the caller.
 */
#include "player/stats.h"

#include <algorithm>

#include "base/text/format.h"
#include "player/tables/stat_tables.h"

namespace duskmoor {
namespace {

/// Above 18 a whole point of a stat is worth this much.
constexpr int tenths_per_point = 10;

// The last value that reads as 40 points: 18 + 22 * 10 = 238, while 239 already begins the 41st.
constexpr int highest_shown_stat = 238;

// Indexed by `stat_id`, so the order must follow that enumeration.
constexpr enum_array<stat_id, std::string_view, stat_count> abbreviations{
    {"STR", "INT", "WIS", "DEX", "CON", "CHA"}};

// 18 itself takes the large step: 17 goes to 18, then 18 to 28.
int step_up(int value) { return value + (value < highest_plain_stat ? 1 : tenths_per_point); }

int step_down(int value) {
    // A large step down stops at 18 and does not run into the plain points: 25 would fall to 15,
    // but becomes 18.
    if (value > highest_plain_stat) return std::max(value - tenths_per_point, highest_plain_stat);
    return value > lowest_stat ? value - 1 : value;
}

}  // namespace

// At most one of the two loops runs, and zero steps change nothing. Going down and up again need
// not lead back: 25 goes down to 18 and up to 28, and 3 stays at 3 going down but then rises to 4.
int modify_stat_value(int value, int steps) {
    for (int i = 0; i < steps; ++i) value = step_up(value);
    for (int i = 0; i > steps; --i) value = step_down(value);
    return value;
}

// Rounds down above 18: 27 still has the index of 18, which is 15, and 28 is the first with 16.
// The last index, 37, begins at 238, and the clamp keeps values beyond either end inside the
// tables.
int stat_index_of(int value) {
    if (value > highest_plain_stat)
        value = highest_plain_stat + (value - highest_plain_stat) / tenths_per_point;
    return std::clamp(value - lowest_stat, 0, stat_index_count - 1);
}

// Rounds up above 18: 19 to 28 all count as 19 points, and 29 begins the 20th. Measuring from 19
// rather than 18 is what makes this differ from `stat_index_of`.
int stat_points_of(int value) {
    constexpr int first_tenth = highest_plain_stat + 1;
    return value < first_tenth ? value : first_tenth + (value - first_tenth) / tenths_per_point;
}

// The inverse of `stat_points_of` at the top of each point: 19 points give 28, and 28 counts as 19
// again.
int stat_value_of(int points) {
    if (points <= highest_plain_stat) return points;
    return highest_plain_stat + (points - highest_plain_stat) * tenths_per_point;
}

// One digit is padded to two so that numbers line up; the plus sign takes one column more.
std::string format_stat_value(int value) {
    return value > highest_shown_stat ? "  40+" : format_text("  %2d", stat_points_of(value));
}

// The view refers to the constant table and stays valid for the whole run.
std::string_view stat_abbreviation(stat_id stat) { return abbreviations[stat]; }

std::string stat_label(stat_id stat, bool drained) {
    // A copy, since the letters may be changed to lower case in place.
    std::string label(abbreviations[stat]);
    if (drained) std::ranges::transform(label, label.begin(), to_lower);
    return label + ": ";
}

}  // namespace duskmoor
