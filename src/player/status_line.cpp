/*
 * Prints the bottom line of the screen from the current state of player and world. Each printer
 * works out one text and puts it in a field with a fixed place, showing an empty text when there
 * is nothing to report. The fields share one row, so widths and columns have to be changed
 * together. Study and depth depend on each other: the name of a dungeon level takes the columns
 * that study uses in town.
 */
#include "player/status_line.h"

#include "base/options.h"
#include "player/bonuses.h"
#include "player/hunger.h"
#include "player/player.h"
#include "player/screen_field.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int status_row = 23;
// A field is given as row, column and width. This one ends at column 5, and 6 stays blank before
// "Blind".
constexpr screen_field hunger_field{status_row, 0, 6};
// Ten columns, exactly what "Paralyzed!", the two starred or marked rest texts and the counted
// ones need.
constexpr screen_field state_field{status_row, 38, 10};
constexpr screen_field speed_field{status_row, 49, 9};
constexpr screen_field study_field{status_row, 58, 5};

// The name of the depth stands against the right of its field, which in the dungeon covers that of study.
constexpr screen_field town_depth_field{status_row, 67, 9};
// Both depth fields end at column 75: 67 + 9 and 58 + 18 each come to 76, the first column after
// them.
constexpr screen_field dungeon_depth_field{status_row, 58, 18};

// The place in the list is the depth, from 0 for the town to 26, so a name that covers two levels
// has to stand twice.
constexpr checked_array<std::string_view, 27> depth_names{{
    "Town",
    "Sewers",
    "Gates of Hell",
    "Gates of Hell",
    "Acheron's Shores",
    "1st Circle: Limbo",
    "2nd Circle: Lust",
    "3rd Circle: Gluttony",
    "4th Circle: Greed",
    "5th Circle: Wrath",
    "6th Circle: Heresy",
    "Phlegethon's Shores",
    "7th Circle: Suicide",
    "7th Circle: Abandon",
    "1st Bolgia: Seduction",
    "2nd Bolgia: Flattery",
    "3rd Bolgia: Simony",
    "4th Bolgia: Sorcery",
    "5th Bolgia: Corruption",
    "6th Bolgia: Hypocrisy",
    "7th Bolgia: Thievery",
    "8th Bolgia: Deception",
    "9th Bolgia: Discord",
    "10th Bolgia: Forgery",
    "9th Circle: Entry",
    "9th Circle: Betrayal",
    "9th Circle: Judecca",
}};

// Indexed by `food_level`, so the order must match it. The two weak levels differ only in colour,
// and the fourth has no text because it needs no notice.
constexpr enum_array<food_level, field_text, 6> hunger_texts{{{
    {"Weak", colour::red},
    {"Weak", colour::orange},
    {"Hungry", colour::yellow},
    {""},
    {"Full", colour::light_green},
    {"Gorged", colour::green},
}}};

// The field is just as wide as the word, so the columns passed in must leave room for it:
// "Confused" at 13 fills 13 to 20, and "Afraid" starts at 22.
void print_ailment(timed ailment, std::string_view word, int column) {
    screen_field{status_row, column, length_of(word)}.show({player.is(ailment) ? word : "", colour::orange});
}

/// A count of a thousand or more is shown in whole hundreds, so that it does not flicker.
int rounded_count(int count) { return count < 1000 ? count : count / 100 * 100; }

// Resting comes before repeating, and repeating before searching, so only the first that applies
// is shown.
std::string activity_text() {
    // The two special values must be tested before the plain count, which would print them as
    // numbers.
    if (rest_counter == rest_until_healed) return "Rest *****";
    if (rest_counter == rest_until_restored) return "Rest &&&&&";
    // Four letters and six places for the number fill the ten columns; a rest of 1250 reads "Rest
    // 1200".
    if (rest_counter != 0) return format_text("Rest%6d", rounded_count(rest_counter));
    // From 1000 on the shorter word makes room, as "Repeat 1000" would need eleven columns. A
    // count of 1234 reads "Rep.  1200".
    if (repeat_counter >= 1000) return format_text("Rep.%6d", rounded_count(repeat_counter));
    if (repeat_counter != 0) return format_text("Repeat %3d", repeat_counter);
    return player.searching ? "Searching" : "";
}

}  // namespace

std::string depth_name(int depth) {
    // Depth 26 is the last with a name of its own; 27 gives "Hell (Level 27)", or its depth in
    // feet if that option is set.
    if (depth_names.holds(depth)) return std::string(depth_names[depth]);
    if (options.depth_in_feet) return format_text("Hell (%d feet)", depth * feet_per_level);
    return format_text("Hell (Level %d)", depth);
}

void print_hunger() { hunger_field.show(hunger_texts[food_level_of(player.food)]); }

void print_blind() { print_ailment(timed::blind, "Blind", 7); }

void print_confused() { print_ailment(timed::confused, "Confused", 13); }

void print_afraid() { print_ailment(timed::terrified, "Afraid", 22); }

void print_poisoned() { print_ailment(timed::poisoned, "Poisoned", 29); }

void print_state() {
    // Paralysis hides whatever rest, repetition or search is under way.
    if (player.is(timed::paralyzed)) {
        state_field.show({"Paralyzed!", colour::red});
    } else {
        state_field.show({activity_text()});
    }
}

void print_speed() {
    // Searching has its own word on the line, and is not shown as slowness too.
    const int excess = player.speed - normal_speed + (player.searching ? search_speed_penalty : 0);
    // A character slowed by exactly the search penalty, and searching, has an excess of 0 and
    // falls through to the empty text.
    if (excess > 0) {
        speed_field.show({format_text("Fast +%d", excess), colour::light_green});
    } else if (excess < 0) {
        // The minus sign is part of the text, so the number is turned positive: an excess of -5
        // reads "Slow -5".
        speed_field.show({format_text("Slow -%d", -excess), colour::light_umber});
    } else {
        speed_field.show({""});
    }
}

void print_study() {
    // Outside the town nothing is drawn, not even blanks, since these columns then belong to the
    // name of the depth.
    if (in_town()) study_field.show({player.spells_to_learn != 0 ? "Study" : ""});
}

void print_depth() {
    const screen_field& field = in_town() ? town_depth_field : dungeon_depth_field;
    // The field's width goes in as the least width of the text, which pads it on the left: "Town"
    // gets five blanks before it and ends at column 75. A longer name is not cut by this.
    show_line(format_text("%*s", field.width, depth_name(current_depth)), field.row, field.column);
}

}  // namespace duskmoor
