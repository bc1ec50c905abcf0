/*
 * Draws the flags page: a breakdown of each stat at the top, beside it a grid of the stat bonuses
 * and sustains of the things worn, and below them three grids of resistances and other powers.
 * Tables drive the layout, and the cells are worked out from the global player and inventory at
 * the time of drawing. The character's own flags are gathered once and passed to all the grids,
 * which show them in their last column.
 */
#include "files/sheet/flags_page.h"

#include <cstdlib>
#include <optional>
#include <span>

#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/bonuses.h"
#include "player/innate_gifts.h"
#include "player/sidebar.h"
#include "player/stats.h"
#include "player/tables/classes.h"
#include "player/tables/races.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// One column for each thing worn, and the last for the character.
constexpr std::string_view slot_heading = "abcdefghijkl@";

constexpr glyph no_mark{colour::slate, '.'};

constexpr int stat_heading_row = 1;
// The nine headings of the breakdown start in column 1 and each takes its length plus one, which
// ends exactly here. A new or longer heading there would run into this grid.
constexpr int stat_grid_column = 57;
// The symbols stand in row 10, the letters in row 11, and the eleven lines of each grid in rows 12
// to 22.
constexpr int grid_symbol_row = 10;

struct timed_flag {
    timed effect;
    object_flag flag;
};

// Two effects may give the same flag, as heroic and raging do; setting it twice changes nothing.
constexpr timed_flag timed_flags[] = {
    {timed::resist_acid, RES_ACID},
    {timed::resist_elec, RES_ELEC},
    {timed::resist_fire, RES_FIRE},
    {timed::resist_cold, RES_COLD},
    {timed::heroic, RES_FEAR},
    {timed::raging, RES_FEAR},
    {timed::anti_magical, NO_MAGIC},
    {timed::psychic, TELEPATHY},
    {timed::seeing_infrared, INFRA},
    {timed::hastened, SPEED},
    {timed::seeing_invisible, SEE_INVIS},
};

struct sheet_flag_row {
    std::string_view label;
    object_flag flag;
    std::optional<object_flag> immunity = std::nullopt;  ///< Outranks `flag`.
    colour immunity_colour = colour::white;

    glyph mark_for(const object_flags& flags) const {
        // Immunity is tested first, so an item with both RES_FIRE and IM_FIRE shows a red star and
        // no plus.
        if (immunity && flags.has(*immunity)) return {immunity_colour, '*'};
        return flags.has(flag) ? glyph{colour::white, '+'} : no_mark;
    }
};

constexpr sheet_flag_row first_grid[] = {
    {"Fire :", RES_FIRE, IM_FIRE, colour::red},
    {"Cold :", RES_COLD, IM_COLD, colour::blue},
    {"Light:", RES_LITE},
    {"Dark :", RES_DARK},
    {"Poisn:", RES_POIS},
    {"Elec :", RES_ELEC, IM_ELEC, colour::yellow},
    {"Acid :", RES_ACID, IM_ACID, colour::green},
    {"Blind:", RES_BLIND},
    {"Conf :", RES_CONF},
    {"Fear :", RES_FEAR},
    {"Hold :", FREE_ACT},
};

constexpr sheet_flag_row second_grid[] = {
    {"Shard    :", RES_SHARDS}, {"Sound    :", RES_SOUND}, {"Nether   :", RES_NETHER},
    {"Nexus    :", RES_NEXUS},  {"Chaos    :", RES_CHAOS}, {"Disnch   :", RES_DISEN},
    {"See Invis:", SEE_INVIS},  {"Telepathy:", TELEPATHY}, {"Speed    :", SPEED},
    {"Shots    :", XTRA_SHOTS}, {"Blows    :", BLOWS},
};

constexpr sheet_flag_row third_grid[] = {
    {"Aura of Elec :", SH_ELEC},   {"Aura of Fire :", SH_FIRE},     {"Reflection   :", REFLECT},
    {"Hold Life    :", HOLD_LIFE}, {"Slow Digest  :", SLOW_DIGEST}, {"Regeneration :", REGEN},
    {"Levitation   :", FEATHER},   {"Perm Lite    :", LITE},        {"Stealth      :", STEALTH},
    {"Infra        :", INFRA},     {"Search       :", SEARCH},
};

/// Whether the character's own nature makes for a change of speed.
bool has_speed_of_own() {
    // These count from level 10 on, and the mystic only while the armour is not too heavy. The
    // corruptions below count at any level.
    const bool quickens = player.is_any(sign_id::morui, race_id::seelie_fae) ||
                          (player.is(class_id::mystic) && !mystic_armour_too_heavy());
    return (quickens && player.level >= 10) ||
           player.corruptions.has_any({corruption::fat, corruption::goat_legs, corruption::short_legs});
}

// An illusory appearance masks whatever the corruptions do to charisma, so the column shows 0 for
// it.
int corruption_stat_adjustment(stat_id stat) {
    const bool masked = stat == stat_id::charisma && player.has(corruption::illusory_appearance);
    return masked ? 0 : corruption_stat_steps(stat);
}

// An item has one pval for all its bonuses: with a pval of 2 and the known flags of two stats, it
// adds 2 to each. Without the stat's flag its pval is ignored, and a negative pval lowers the sum.
int equipment_stat_bonus(stat_id stat) {
    int bonus = 0;
    for (const object& item : worn_items()) {
        if (object_known_flag_words(item).has(stat_bonus_flag(stat))) bonus += item.pval;
    }
    return bonus;
}

std::string steps_text(int steps) { return format_text("%3d", steps); }

struct stat_column {
    std::string_view heading;
    colour attr;
    // A plain function pointer, so the lambdas in the table can capture nothing and must read the
    // global player.
    std::string (*text)(stat_id);
};

constexpr stat_column stat_columns[] = {
    {"Stat", colour::white, [](stat_id stat) { return stat_label(stat, true); }},
    {"Internal", colour::blue, [](stat_id stat) { return format_stat_value(player.stat_max[stat]); }},
    {"Race", colour::light_blue,
     [](stat_id stat) { return steps_text(player_race_row().stat_adjust[stat]); }},
    {"Class", colour::light_blue,
     [](stat_id stat) { return steps_text(player_class_row().stat_adjust[stat]); }},
    {"Sign", colour::light_blue,
     [](stat_id stat) { return steps_text(player_sign_row().stat_adjust[stat]); }},
    {"Freak", colour::light_blue, [](stat_id stat) { return steps_text(corruption_stat_adjustment(stat)); }},
    {"Worn", colour::light_blue, [](stat_id stat) { return steps_text(equipment_stat_bonus(stat)); }},
    {"Actual", colour::light_green, [](stat_id stat) { return format_stat_value(player.stat_top[stat]); }},
    {"Current", colour::yellow,
     [](stat_id stat) {
         // Left empty unless the stat is below its top value, so a filled cell stands for a
         // lowered stat.
         return player.stat_use[stat] < player.stat_top[stat] ? format_stat_value(player.stat_use[stat]) : "";
     }},
};

// Shared by the breakdown and the grid, which keeps their rows level: the stat numbered 0 is in
// row 2, just below the headings.
int row_of(stat_id stat) { return stat_heading_row + 1 + to_int(stat); }

void put_mark(glyph mark, int row, int column) {
    put_text_colored_at(mark.attr, {&mark.symbol, 1}, row, column);
}

void draw_stat_breakdown() {
    int column = 1;
    for (const auto& [heading, attr, text] : stat_columns) {
        put_text_colored_at(attr, heading, stat_heading_row, column);
        for (stat_id stat : all_stats) put_text_colored_at(attr, text(stat), row_of(stat), column);
        // The heading sets the width, whatever the values need. Internal starts at 6 and is 8
        // long, so Race starts at 15.
        column += length_of(heading) + 1;
    }
}

glyph stat_mark(const object& item, stat_id stat) {
    const object_flags flags = object_known_flag_words(item);
    glyph mark = no_mark;
    if (flags.has(stat_bonus_flag(stat))) {
        // A pval of 3 shows as a green 3 and one of -3 as a red 3. Sizes above 9 do not fit in one
        // cell and become a star.
        const int size = std::abs(item.pval);
        mark = {item.pval > 0 ? colour::light_green : colour::red,
                size > 9 ? '*' : static_cast<char>('0' + size)};
    }
    // Changes the colour alone, so it must come after the bonus: a sustained +3 is a violet 3, and
    // a sustain without a bonus is a violet dot.
    if (flags.has(stat_sustain_flag(stat))) mark.attr = colour::violet;
    return mark;
}

void draw_stat_grid(const object_flags& own_flags) {
    put_text_at(slot_heading, stat_heading_row, stat_grid_column);
    for (stat_id stat : all_stats) {
        int column = stat_grid_column;
        for (slot place : armament_slots) put_mark(stat_mark(inventory[place], stat), row_of(stat), column++);
        // The loop took one step for each armament slot, so this lands under the @ as long as the
        // heading has one letter per slot.
        put_mark(own_flags.has(stat_sustain_flag(stat)) ? glyph{colour::violet, 's'} : no_mark, row_of(stat),
                 column);
    }
    put_text_colored_at(colour::light_green, "Modifications", row_of(all_stats.back()) + 1, stat_grid_column);
}

void draw_flag_grid(std::span<const sheet_flag_row> lines, int label_column, const object_flags& own_flags) {
    // Measured from the first label, so `lines` must not be empty and the labels of one grid must
    // be equally long. Those of the first grid start at 1 and are 6 long, which puts its marks in
    // columns 8 to 20.
    const int first_column = label_column + length_of(lines.front().label) + 1;
    int row = grid_symbol_row;
    draw_equipment_symbols(row++, first_column);
    put_text_at(slot_heading, row++, first_column);

    for (const sheet_flag_row& line : lines) {
        put_text_at(line.label, row, label_column);
        int column = first_column;
        for (slot place : armament_slots) {
            put_mark(line.mark_for(object_known_flag_words(inventory[place])), row, column++);
        }
        put_mark(line.mark_for(own_flags), row++, column);
    }
}

}  // namespace

void draw_flags_page() {
    const object_flags own_flags = sheet_intrinsic_flags();
    draw_stat_breakdown();
    draw_stat_grid(own_flags);
    draw_flag_grid(first_grid, 1, own_flags);
    draw_flag_grid(second_grid, 22, own_flags);
    draw_flag_grid(third_grid, 50, own_flags);
}

object_flags sheet_intrinsic_flags() {
    // Corruptions act on the innate abilities alone. The flags of running effects go in
    // afterwards, so no corruption takes them away.
    object_flags flags = abilities_after_corruptions(innate_abilities());
    for (const auto& [effect, flag] : timed_flags) {
        if (player.is(effect)) flags.set(flag);
    }
    if (has_speed_of_own()) flags.set(SPEED);
    return flags;
}

}  // namespace duskmoor
