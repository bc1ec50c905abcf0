/*
 * Prints the left-hand column of the main screen, one function to a field, from the current values
 * in `player` and the tracked monster. Each field has a fixed row, and most texts and numbers are
 * padded to the sidebar's width so that a shorter one covers what stood there before. Colour marks
 * drained values, low pools and the state of the monster. The functions keep no state, so they can
 * be called in any order.
 */
#include "player/sidebar.h"

#include <algorithm>

#include "base/options.h"
#include "base/terminal/term.h"
#include "monsters/monster_list.h"
#include "objects/glyphs.h"
#include "objects/inventory.h"
#include "player/calendar.h"
#include "player/screen_field.h"
#include "player/stats.h"
#include "player/tables/classes.h"
#include "player/tables/experience_table.h"
#include "player/timed_effects.h"
#include "world/game_state.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

constexpr int sidebar_width = 12;

constexpr int time_row = 1;
constexpr int date_row = 2;
constexpr int title_row = 3;
constexpr int level_row = 4;
constexpr int experience_row = 5;
constexpr int gold_row = 6;
constexpr int equipment_row = 7;
// The six stats fill rows 8 to 13. Hit points and mana take two rows each, 16 to 17 and 18 to 19,
// so moving one of these constants may make fields overlap.
constexpr int first_stat_row = 8;
constexpr int armour_row = 15;
constexpr int hit_point_row = 16;
constexpr int mana_row = 18;
constexpr int monster_health_row = 20;
constexpr int cut_row = 21;
constexpr int stun_row = 22;

constexpr int stat_value_column = 6;
constexpr int stat_value_width = 5;

/// The "!" of a stat that can rise no further takes the place of its label's colon.
constexpr int stat_mark_column = 3;

// Matches the ten dashes of the empty bar and the length of each text in `full_health_bar`; all of
// them must change together.
constexpr int health_bar_length = 10;

// Indexed by grade, so the order must follow `cut_grade`. The empty first text blanks the row when
// there is no cut.
constexpr enum_array<cut_grade, field_text, 8> cut_texts{{{
    {""},
    {"Graze", colour::yellow},
    {"Light cut", colour::yellow},
    {"Bad cut", colour::orange},
    {"Nasty cut", colour::orange},
    {"Severe cut", colour::red},
    {"Deep gash", colour::red},
    {"Mortal wound", colour::light_red},
}}};

constexpr enum_array<stun_grade, field_text, 4> stun_texts{{{
    {""},
    {"Stun", colour::orange},
    {"Heavy stun", colour::orange},
    {"Knocked out", colour::red},
}}};

void print_row(int row, const field_text& content) { screen_field{row, 0, sidebar_width}.show(content); }

/// A label, and a number against the sidebar's right edge.
void print_number(int row, std::string_view label, int number, colour attr = colour::light_green) {
    const int column = length_of(label);
    put_text_at(label, row, 0);
    // The number gets what the label leaves: after the seven characters of "Cur HP " it is padded
    // to five. The width is a minimum, so a longer number runs past the edge instead of being cut.
    put_text_colored_at(attr, format_text("%*d", sidebar_width - column, number), row, column);
}

void print_pool(int row, std::string_view max_label, std::string_view current_label, int maximum,
                int current) {
    print_number(row, max_label, maximum);
    print_number(row + 1, current_label, current, colour_for_current_of_max(current, maximum));
}

colour drain_colour(bool drained) { return drained ? colour::yellow : colour::light_green; }

colour health_colour(int percent) {
    if (percent < 10) return colour::red;
    if (percent < 25) return colour::light_red;
    if (percent < 60) return colour::orange;
    return percent < 100 ? colour::yellow : colour::light_green;
}

// The first condition that applies wins: an ally that sleeps is shown as an ally. Only a monster
// with none of these states gets a colour by its health.
field_text full_health_bar(const monster& tracked, int percent) {
    if (monster_sides_with_player(tracked)) return {"ALLY******", colour::light_umber};
    if (tracked.sleep > 0) return {"SLEEPING**", colour::blue};
    if (tracked.fear > 0) return {"AFRAID****", colour::violet};
    if (tracked.confusion > 0) return {"CONF******", colour::violet};
    if (tracked.stun > 0) return {"STUN******", colour::violet};
    return {"**********", health_colour(percent)};
}

}  // namespace

colour colour_for_current_of_max(int current, int maximum) {
    // Also settles a pool whose maximum is 0, which shows as full.
    if (current >= maximum) return colour::light_green;
    // The warning level counts in tenths of the maximum. With a setting of 5 and a maximum of 80
    // the limit is 40, so 41 is yellow and 40 is red.
    return current > options.hitpoint_warning * maximum / 10 ? colour::yellow : colour::red;
}

void draw_equipment_symbols(int row, int column) {
    for (slot place : armament_slots) {
        const object& item = inventory[place];
        // An empty slot, or any slot while the option is off, still draws a blank, which erases an
        // earlier symbol and keeps later slots in their columns.
        const glyph look =
            options.equippy_chars && !item.empty() ? object_glyph(item) : glyph{colour::dark, ' '};
        term_set_cell(column++, row, look.attr, look.symbol);
    }
}

void print_calendar() {
    print_row(time_row, {format_time_of_day()});
    print_row(date_row, {format_calendar_date(day_of_year())});
}

void print_title() {
    const std::string_view title = options.debug_mode ? "<DEBUG MODE>" : victory_flag ? "***WINNER***" : "";
    print_row(title_row, {title, colour::light_blue});
}

void print_level() {
    const bool drained = player.level < player.max_level;
    // The label changes case as well as colour, so that a drained level can be told without
    // colours.
    print_number(level_row, drained ? "Level " : "LEVEL ", player.level, drain_colour(drained));
}

void print_experience() {
    const bool drained = player.exp < player.max_exp;
    const std::string_view label = drained ? "Exp " : "EXP ";
    // At the highest level there is no next one to count towards. Eight stars after the
    // four-character label fill the twelve columns.
    if (player.level >= player_level_limit) {
        put_text_at(label, experience_row, 0);
        put_text_colored_at(drain_colour(drained), "********", experience_row, length_of(label));
        return;
    }
    // With the option on, the field counts down: if the next level needs 900 and the character has
    // 650, it shows 250.
    const int shown = options.reverse_xp ? experience_to_advance(player.level) - player.exp : player.exp;
    print_number(experience_row, label, shown, drain_colour(drained));
}

void print_gold() { print_number(gold_row, "AU ", player.gold); }

void print_equipment_symbols() { draw_equipment_symbols(equipment_row, 0); }

void print_stats() {
    for (stat_id stat : all_stats) {
        const int row = first_stat_row + to_int(stat);
        const bool drained = stat_is_drained(stat);
        put_text_at(stat_label(stat, drained), row, 0);
        screen_field{row, stat_value_column, stat_value_width}.show(
            {format_stat_value(player.stat_use[stat]), drain_colour(drained)});
        // Comes after the label, which would otherwise overwrite the mark.
        if (player.stat_max[stat] == highest_natural_stat) put_text_at("!", row, stat_mark_column);
    }
}

void print_armour() { print_number(armour_row, "Cur AC ", player.shown_ac + player.shown_to_a); }

void print_hit_points() { print_pool(hit_point_row, "Max HP ", "Cur HP ", player.max_hp, player.hp); }

void print_mana() {
    // For a class without mana, both rows are left untouched.
    if (player_magic_row().has_mana())
        print_pool(mana_row, "Max SP ", "Cur SP ", player.max_mana, player.mana);
}

void print_monster_health() {
    if (health_tracked_monster == 0) {
        print_row(monster_health_row, {""});
        return;
    }
    print_row(monster_health_row, {"[----------]"});

    const monster& tracked = monster_list[health_tracked_monster];
    // A monster that cannot be seen, or any monster during hallucination, leaves just the dashes,
    // so its health is not given away.
    if (!tracked.visible || player.is(timed::hallucinating)) return;
    // The lower bound of 1 on the maximum prevents a division by zero.
    const int percent = tracked.hp * 100 / std::max(tracked.max_hp, 1);
    const field_text bar = full_health_bar(tracked, percent);
    // One star is shown even at 0 percent or below; 45 percent gives 5, and 100 percent gives 11,
    // which is cut to 10.
    const int length = std::clamp(percent / 10 + 1, 1, health_bar_length);
    // Starts inside the bracket and leaves the remaining dashes visible. State words are shortened
    // too: a sleeping monster at 45 percent shows "SLEEP".
    put_text_colored_at(bar.attr, bar.text.substr(0, length), monster_health_row, 1);
}

void print_cut() { print_row(cut_row, cut_texts[cut_grade_of(player.timed[timed::cut])]); }

void print_stun() { print_row(stun_row, stun_texts[stun_grade_of(player.timed[timed::stunned])]); }

}  // namespace duskmoor
