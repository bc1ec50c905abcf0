/*
 * Writes three reports on the monster races to a stream that the caller has opened. Each walks the
 * race table in its own order and skips undefined entries. The table and the prose build name,
 * look, speed and hit points with the same helpers, so both show a race alike. The flag report
 * instead walks the whole table once for each flag.
 */
#include "debug/monster_spoilers.h"

#include "base/program_state.h"
#include "base/terminal/palette.h"
#include "data/flag_names.h"
#include "data/monster_race.h"
#include "debug/race_prose.h"
#include "debug/wrapping_writer.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

// The names are indexed by the number of the colour and must stay in that order. A value outside
// the sixteen gets the fallback instead of reading past the array.
std::string_view colour_index_name(colour attr) {
    static constexpr enum_array<colour, std::string_view, named_colour_count> names{
        {"xxx", "White", "Slate", "Orange", "Red", "Green", "Blue", "Umber", "L.Dark", "L.Slate", "Violet",
         "Yellow", "L.Red", "L.Green", "L.Blue", "L.Umber"}};
    return names.holds(attr) ? names[attr] : "Icky";
}

std::string title_lines() {
    return format_text("Monster Spoilers for Duskmoor Version %d.%d.%d\n%s\n\n", version_major, version_minor,
                       version_patch, std::string(42, '-'));
}

// The guard flag is tested first, so a unique that also has it is marked [G].
std::string listed_name(const monster_race& race) {
    return (race.has(race_flag::ALWAYS_GUARD) ? "[G] " : race.is_unique() ? "[U] " : "The ") + race.name();
}

std::string look_text(const monster_race& race) {
    return format_text("%s '%c'", colour_index_name(race.default_attr), race.default_char);
}

// The sign is always printed: ten above normal_speed gives +10, and normal speed itself gives +0.
std::string speed_text(const monster_race& race) { return format_text("%+d", race.speed - normal_speed); }

// Dice with a fixed result are shown as one number: 10d10 gives 100 under FORCE_MAXHP and 30d1
// gives 30, while other races keep the form 10d10.
std::string hit_point_text(const monster_race& race) {
    if (race.has(race_flag::FORCE_MAXHP) || race.hit_sides == 1)
        return std::to_string(race.hit_dice * race.hit_sides);
    return format_text("%dd%d", race.hit_dice, race.hit_sides);
}

/// The races are taken in the order of the table, so one that is out of order counts at the deeper level.
void write_flag_counts(const text_stream& file, int word, int bit) {
    stream_put_formatted(file, "%s\n\nLevel 0: ", race_flag_names()[word * race_flags::word_bits + bit]);
    int level = 0;
    int count = 0;
    int total = 0;
    for (const monster_race& race : ordinary_races()) {
        if (!race.is_defined()) continue;
        // A level's count is written when a deeper one begins. Levels that no race has get no line
        // at all.
        if (race.level > level) {
            stream_put_formatted(file, "%d\nLevel %d: ", count, race.level);
            level = race.level;
            count = 0;
        }
        // Stands after the level check, so a level whose races all lack the flag is still listed,
        // with 0.
        if ((race.flag_word(word) >> bit & 1) == 0) continue;
        ++count;
        ++total;
    }
    // The loop writes a count only on a change of level, so the deepest level's is still due here.
    stream_put_formatted(file, "%d\n\nTotal: %d\n\n\n", count, total);
}

}  // namespace

void write_race_table_spoiler(const text_stream& file) {
    // Headings, rules and races share this format, which is why the numbers are passed as strings.
    // Names are cut at 40 characters; the look needs at most 11, as in L.Umber 'p'.
    static constexpr std::string_view row = "%-40.40s%4s%4s%6s%8s%4s  %11.11s\n";
    stream_put_text(file, title_lines());
    stream_put_formatted(file, row, "Name", "Lev", "Rar", "Spd", "Hp", "Ac", "Visual Info");
    stream_put_formatted(file, row, "----", "---", "---", "---", "--", "--", "-----------");
    for (const monster_race& race : ordinary_races()) {
        if (!race.is_defined()) continue;
        stream_put_formatted(file, row, listed_name(race), std::to_string(race.level),
                             std::to_string(race.rarity), speed_text(race), hit_point_text(race),
                             std::to_string(race.armour), look_text(race));
    }
    stream_put_text(file, "\n");
}

void write_race_prose_spoiler(const text_stream& file) {
    wrapping_writer writer(file);
    writer.write_wrapped_text(title_lines());
    for (const monster_race& race : ordinary_races()) {
        if (!race.is_defined()) continue;
        writer.write_wrapped_text(format_text("%s  (%s)\n", listed_name(race), look_text(race)));
        writer.write_wrapped_text(format_text("=== Num:%d  Lev:%d  Rar:%d  Spd:%s  Hp:%s  Ac:%d  Exp:%ld\n",
                                              index_of(race), race.level, race.rarity, speed_text(race),
                                              hit_point_text(race), race.armour, race.experience));
        writer.write_wrapped_text(describe_race_in_full(race));
        writer.end_paragraph();
    }
}

void write_race_flag_spoiler(const text_stream& file) {
    stream_put_text(file, title_lines());
    // The bound is included, so the flags of the last spell word are counted too.
    for (int word = 0; word <= last_spell_word; ++word) {
        for (int bit = 0; bit < race_flags::word_bits; ++bit) write_flag_counts(file, word, bit);
    }
}

}  // namespace duskmoor
