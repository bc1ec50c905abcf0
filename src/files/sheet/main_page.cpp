/*
 * Draws the main page in blocks at fixed places, from the character's identity down to the
 * history. Most blocks make a short-lived cursor that writes a label and its value and then moves
 * down a row, so the order of the calls is the order on the screen. The figures come from the
 * global player and the objects in hand. The rating words, the weapon's damage and the titled name
 * are built as text by functions of their own, which do no drawing.
 */
#include "files/sheet/main_page.h"

#include <algorithm>
#include <cstdint>

#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "objects/inventory.h"
#include "player/calendar.h"
#include "player/patron.h"
#include "player/player.h"
#include "player/sidebar.h"
#include "player/stats.h"
#include "player/tables/classes.h"
#include "player/tables/experience_table.h"
#include "player/tables/races.h"
#include "player/tables/spells.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// The blocks rely on each other's height: the tallest figures take five rows, 8 to 12, and the
// skills four, 14 to 17. One more line in either would fill the blank row that follows.
constexpr int first_figure_row = 8;
constexpr int first_skill_row = 14;
constexpr int first_history_row = 19;

/// Each point to hit is worth so many points of fighting or shooting skill.
constexpr int skill_per_to_hit = 3;

struct rating_row {
    int below;
    std::string_view word;
    colour attr;
};

// Must stay in ascending order, as the first row whose `below` exceeds the steps wins: 4 steps
// pass 2 and 3 and stop at 5, which is Fair.
constexpr rating_row ratings[] = {
    {2, "Bad", colour::red},       {3, "Poor", colour::light_red},     {5, "Fair", colour::orange},
    {6, "Good", colour::yellow},   {7, "Very Good", colour::yellow},   {9, "Excellent", colour::light_green},
    {14, "Superb", colour::green}, {18, "Supernatural", colour::blue},
};

/// Labelled values, one under the other.
class value_column {
public:
    value_column(int first_row, int label_column, int values_at)
        : row_(first_row), label_column_(label_column), values_at_(values_at) {}

    // The cursor moves only when a line is written, so a line that the caller leaves out takes no
    // room.
    void put_labelled_text(std::string_view label, std::string_view value, colour attr = colour::light_blue) {
        put_text_at(label, row_, label_column_);
        put_text_colored_at(attr, value, row_++, values_at_);
    }

    // Three spaces and six digits are as wide as the nine digits of the wide form, so both kinds
    // end in the same column.
    void put_labelled_number(std::string_view label, int value, colour attr = colour::light_blue) {
        put_labelled_text(label, format_text("   %6d", value), attr);
    }

    void put_labelled_number_wide(std::string_view label, int value, colour attr = colour::light_green) {
        put_labelled_text(label, format_text("%9d", value), attr);
    }

    void put_rating(std::string_view label, int skill, int divisor) {
        const skill_rating rating = skill_rating_word(skill, divisor);
        put_labelled_text(label, rating.word, rating.attr);
    }

private:
    int row_;
    int label_column_;
    int values_at_;
};

// The weapon's own bonus joins in only once the weapon is known, so the sheet does not give it
// away.
int known_to_hit() { return player.shown_to_h + (wielded_weapon().is_known() ? wielded_weapon().to_h : 0); }
int known_to_damage() {
    return player.shown_to_d + (wielded_weapon().is_known() ? wielded_weapon().to_d : 0);
}

int count_natural_attacks() {
    constexpr corruption_set natural_weapons{corruption::poison_fangs, corruption::claws,
                                             corruption::large_horns, corruption::small_horns,
                                             corruption::bony_spines};
    // The intersection drops every corruption outside the set: claws and small horns count 2,
    // whatever else the character has.
    return (player.corruptions & natural_weapons).count();
}

std::string realms_text() {
    if (player.realm2 == realm_id::none) return std::string(realm_name(player.realm1));
    return format_text("%s/%s", realm_name(player.realm1), realm_name(player.realm2));
}

std::string blows_text() {
    const int natural = count_natural_attacks();
    // Three blows with two natural attacks read "3+2".
    return natural == 0 ? format_text("%d", player.blows) : format_text("%d+%d", player.blows, natural);
}

void draw_identity() {
    value_column lines(sheet_name_field.y, 1, sheet_name_field.x);
    lines.put_labelled_text("Name   :", titled_character_name());
    lines.put_labelled_text("Race   :", player_race_row().name);
    lines.put_labelled_text("Sign   :", player_sign_row().name);
    lines.put_labelled_text("Class  :", class_realm_title(player.player_class, player.realm1));
    // This line and the patron's are optional; for a patron without any realm, the patron line
    // moves up into this row.
    if (player.realm1 != realm_id::none || player.realm2 != realm_id::none) {
        lines.put_labelled_text("Magic  :", realms_text());
    }
    if (player.is_any(class_id::hell_knight, class_id::warlock)) {
        lines.put_labelled_text("Patron :", patron_title());
    }
}

void draw_physique() {
    // The birthday has a cursor of its own because its value starts in column 46, one to the right
    // of the numbers below.
    value_column(1, 32, 46).put_labelled_text("Birthday", format_calendar_date(player.birthday));

    value_column lines(2, 32, 45);
    lines.put_labelled_number("Age          ", player.age);
    lines.put_labelled_number("Height       ", player.height);
    lines.put_labelled_number("Weight       ", player.weight);
    lines.put_labelled_number("Social Class ", player.social_class);
}

void draw_stats() {
    constexpr int top_value_column = 73;
    value_column lines(1, 61, 66);
    for (stat_id stat : all_stats) {
        const bool drained = stat_is_drained(stat);
        lines.put_labelled_text(stat_label(stat, drained), format_stat_value(player.stat_use[stat]),
                                drained ? colour::yellow : colour::light_green);
        if (!drained) continue;
        // The row is counted from the stat's number, not taken from the cursor. The two agree only
        // while `all_stats` runs in order from 0.
        put_text_colored_at(colour::light_green, format_stat_value(player.stat_top[stat]), 1 + to_int(stat),
                            top_value_column);
    }
}

void draw_combat_figures() {
    value_column lines(first_figure_row, 1, 13);
    lines.put_labelled_number("+ To Hit    ", known_to_hit());
    lines.put_labelled_number("+ To Damage ", known_to_damage());
    lines.put_labelled_number("+ To AC     ", player.shown_to_a);
    lines.put_labelled_number("  Base AC   ", player.shown_ac);
}

void draw_experience() {
    value_column lines(first_figure_row, 28, 39);
    lines.put_labelled_number("Level      ", player.level, colour::light_green);
    // Yellow shows that the experience is below the highest the character has reached.
    lines.put_labelled_number_wide("Experience ", player.exp,
                                   player.exp < player.max_exp ? colour::yellow : colour::light_green);
    lines.put_labelled_number_wide("Max Exp    ", player.max_exp);
    // At the limit there is no next level to look up. The stars are padded to nine characters, as
    // wide as the numbers.
    if (player.level >= player_level_limit) {
        lines.put_labelled_text("Exp to Adv.", "    *****", colour::light_green);
    } else {
        lines.put_labelled_number_wide("Exp to Adv.", experience_to_advance(player.level));
    }
    lines.put_labelled_number_wide("Exp Factor ", player.exp_factor);
}

void draw_reserves() {
    value_column lines(first_figure_row, 52, 67);
    lines.put_labelled_number("Max Hit Points ", player.max_hp, colour::light_green);
    lines.put_labelled_number("Cur Hit Points ", player.hp,
                              colour_for_current_of_max(player.hp, player.max_hp));
    lines.put_labelled_number("Max SP (Mana)  ", player.max_mana, colour::light_green);
    lines.put_labelled_number("Cur SP (Mana)  ", player.mana,
                              colour_for_current_of_max(player.mana, player.max_mana));
    lines.put_labelled_number_wide("Gold           ", player.gold);
}

void draw_skills() {
    // The feel of a weapon tells its quality, known or not.
    const auto to_hit_with = [](slot hand) {
        // With +5 of the player's own and +7 on the weapon this gives (5 + 7) * 3 = 36, worth
        // three steps at the divisor of 12.
        return (player.to_h + inventory[hand].to_h) * skill_per_to_hit;
    };

    value_column left(first_skill_row, 1, 15);
    left.put_rating("Fighting    :", player.skill_melee + to_hit_with(slot::weapon), 12);
    left.put_rating("Bows/Throw  :", player.skill_bows + to_hit_with(slot::bow), 12);
    left.put_rating("Saving Throw:", player.skill_save, 6);
    left.put_rating("Stealth     :", player.skill_stealth, 1);

    value_column middle(first_skill_row, 28, 42);
    middle.put_rating("Perception  :", player.skill_perception, 6);
    middle.put_rating("Searching   :", player.skill_search, 6);
    middle.put_rating("Disarming   :", player.skill_disarm, 8);
    middle.put_rating("Magic Device:", player.skill_device, 6);

    value_column right(first_skill_row, 55, 69);
    right.put_labelled_text("Blows/Round:", blows_text(), colour::white);
    right.put_labelled_text("Shots/Round:", format_text("%d", player.shots), colour::white);
    right.put_labelled_text("Wpn.dmg/Rnd:", weapon_damage_text(), colour::white);
    right.put_labelled_text("Infra-Vision:", format_text("%d feet", player.infravision * feet_per_grid),
                            colour::white);
}

void draw_history() {
    int row = first_history_row;
    for (const std::string& line : character_history) put_text_at(line, row++, 5);
}

}  // namespace

// The screen must be blank already: lines that are left out, such as the top value of a stat that
// is not drained, erase nothing.
void draw_main_page() {
    draw_identity();
    draw_physique();
    draw_stats();
    draw_combat_figures();
    draw_experience();
    draw_reserves();
    draw_skills();
    draw_history();
}

std::string titled_character_name() { return format_text("%s %s", player_sex_row().address, character_name); }

skill_rating skill_rating_word(int value, int divisor) {
    // Tested before the division, which rounds toward zero: -5 / 12 would give 0 steps and pass
    // for Bad.
    if (value < 0) return {"Very Bad", colour::light_dark};
    // A divisor below 1 counts as 1, which rules out dividing by zero.
    const int steps = value / std::max(divisor, 1);
    for (const rating_row& rating : ratings) {
        if (steps < rating.below) return {std::string(rating.word), rating.attr};
    }
    // Reached from 18 steps on: 18 gives (90 - 85) / 2 = 2 after rounding down, and 19 gives 5.
    return {format_text("Godlike [%d]", (steps * 5 - 85) / 2), colour::violet};
}

std::string weapon_damage_text() {
    // The bonus and the dice of every worn item may add to these, past what an int holds.
    const std::int64_t blows = player.blows;
    // `blows` is already 64 bits wide, which makes this product and that of the dice below as
    // wide. Three blows at +4 give 12.
    const std::int64_t bonus = known_to_damage() * blows;
    const dice damage = wielded_weapon().damage();
    // Without dice the bonus alone is left: 12 reads "12", while zero or less reads "nil!".
    if (damage.count == 0 || damage.sides == 0) return bonus > 0 ? format_text("%d", bonus) : "nil!";

    const std::string rolled = format_text("%dd%d", damage.count * blows, damage.sides);
    // The format writes the sign itself: 2d5 with three blows and a bonus of 12 reads "6d5+12",
    // and with -6 it reads "6d5-6".
    return bonus == 0 ? rolled : format_text("%s%+d", rolled, bonus);
}

}  // namespace duskmoor
