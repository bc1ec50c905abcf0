/*
 * Holds the innate powers that races, birth signs and corruptions grant, and turns a power into a
 * line of menu text. Three constant tables pair a source with its power, and one shared search
 * serves them all. The lookups hand out pointers into those tables, or null for a source without a
 * row, so a caller must test the pointer before it asks for the summary.
 */
#include "player/tables/powers.h"

#include "base/text/format.h"
#include "player/stats.h"

namespace duskmoor {
namespace {

using enum stat_id;

// Keeps the key apart from the power, so that one search serves three different enums and callers
// see nothing but the `power_entry`.
template <typename Source>
struct power_row {
    Source source;
    // The rows fill this by position, so swapping two integer fields in `power_entry` would still
    // compile and silently change what the numbers mean. A row that stops before the info text
    // leaves it empty.
    power_entry power;
};

// Name, minimum level, base cost, cost divisor, stat, difficulty, info.

constexpr power_row<race_id> racial_rows[] = {
    {race_id::dwarf, {"detect traps & doors", 5, 5, 0, wisdom, 12}},
    {race_id::gnome, {"teleport", 5, 5, 5, intelligence, 12}},
    {race_id::leprechaun, {"teleport", 5, 5, 5, intelligence, 12}},
    {race_id::troll, {"berserk", 10, 12, 0, wisdom, 12}},
    {race_id::nordic, {"berserk", 8, 10, 0, wisdom, 12}},
    {race_id::nephilim, {"use divine powers", 30, 50, 0, intelligence, 50}},
    {race_id::ogre, {"set a trap", 25, 35, 0, intelligence, 15}},
    {race_id::giant, {"bash a wall", 20, 10, 0, strength, 12}},
    {race_id::titan, {"probe", 25, 20, 0, intelligence, 12}},
    {race_id::spectre, {"scare", 4, 3, 0, intelligence, 3}},
    {race_id::kobold, {"spit poison", 12, 8, 0, dexterity, 14, "dam lvl"}},
    {race_id::atlantian, {"conjure a  missile", 2, 2, 0, intelligence, 9}},
    {race_id::elder_horror, {"mind blast", 15, 12, 0, intelligence, 14, "dam lvl"}},
    {race_id::imp, {"blast fire", 9, 15, 0, wisdom, 15, "dam lvl"}},
    {race_id::elder_guardian, {"cast stone skin", 20, 15, 0, constitution, 8, "dur 30+d20"}},
    {race_id::skeleton, {"restore life", 30, 30, 0, wisdom, 18}},
    {race_id::mummy, {"restore life", 30, 30, 0, wisdom, 18}},
    {race_id::vampire, {"drain life", 2, 1, 3, constitution, 9}},
    {race_id::seelie_fae, {"throw faerie dust", 12, 12, 0, intelligence, 15}},
};

// The Draconian row has base cost 0 and divisor 1, so its cost equals the level: 0 + 10/1 = 10 at
// level 10.
constexpr power_row<sign_id> birth_sign_rows[] = {
    {sign_id::plutus, {"detect doors & traps", 5, 5, 0, wisdom, 12}},
    {sign_id::morui, {"spit acid", 9, 9, 0, dexterity, 14}},
    {sign_id::draconian, {"breathe the elements", 1, 0, 1, constitution, 12, "dam 2*lvl"}},
};

// Teleport has divisor 0 here and costs a flat 7, while a gnome's costs 5 + 20/5 = 9 at level 20.
constexpr power_row<corruption> corruption_rows[] = {
    {corruption::spit_acid, {"spit acid", 9, 9, 0, dexterity, 15, "dam lvl"}},
    {corruption::fire_breath, {"fire breath", 20, 0, 1, constitution, 18, "dam 2*lvl"}},
    {corruption::hypnotic_gaze, {"hypnotic gaze", 12, 12, 0, charisma, 18}},
    {corruption::telekinesis, {"telekinesis", 9, 9, 0, wisdom, 14}},
    {corruption::teleport_at_will, {"teleport", 7, 7, 0, wisdom, 15}},
    {corruption::mind_blast, {"mind blast", 5, 3, 0, wisdom, 15}},
    {corruption::hellslime, {"hellslime", 15, 15, 0, constitution, 14}},
    {corruption::vampiric_drain, {"vampiric drain", 13, 0, 1, constitution, 14}},
    {corruption::smell_metal, {"sense metal", 3, 2, 0, intelligence, 12}},
    {corruption::smell_monsters, {"sense monsters", 5, 4, 0, intelligence, 15}},
    {corruption::blink, {"blink", 3, 3, 0, wisdom, 12}},
    {corruption::eat_rock, {"eat rock", 8, 12, 0, constitution, 18}},
    {corruption::swap_position, {"swap position", 15, 12, 0, dexterity, 16}},
    {corruption::shriek, {"shriek", 4, 4, 0, constitution, 6}},
    {corruption::illuminate, {"illuminate", 3, 2, 0, intelligence, 10}},
    {corruption::detect_curses, {"detect curses", 7, 14, 0, wisdom, 14}},
    {corruption::berserk, {"berserk", 8, 8, 0, strength, 14}},
    {corruption::polymorph, {"polymorph", 18, 20, 0, constitution, 18}},
    {corruption::midas_touch, {"midas touch", 10, 5, 0, intelligence, 12}},
    {corruption::grow_mold, {"grow mold", 1, 6, 0, constitution, 14}},
    {corruption::resist_elements, {"resist elements", 10, 12, 0, constitution, 12}},
    {corruption::earthquake, {"earthquake", 12, 12, 0, strength, 16}},
    {corruption::eat_magic, {"eat magic", 17, 1, 0, wisdom, 15}},
    {corruption::weigh_magic, {"weigh magic", 6, 6, 0, intelligence, 10}},
    {corruption::sterilize, {"sterilize", 20, 40, 0, charisma, 18}},
    {corruption::panic_hit, {"panic hit", 10, 12, 0, dexterity, 14}},
    {corruption::dazzle, {"dazzle", 7, 15, 0, charisma, 8}},
    {corruption::eye_beams, {"eye beams", 7, 10, 0, wisdom, 9}},
    {corruption::recall, {"recall", 17, 50, 0, intelligence, 16}},
    {corruption::banish_evil, {"banish evil", 25, 25, 0, wisdom, 18}},
    {corruption::cold_touch, {"cold touch", 2, 2, 0, constitution, 11}},
    {corruption::strong_throw, {"strong throw", 1, 0, 1, strength, 6}},
};

// Stops at the first match, so a second row for the same source would never be found.
const power_entry* find_power(const auto& rows, auto source) {
    // The row must be bound by reference: the address returned below has to point into the
    // constant table, which lasts for the whole run, and not to a copy that dies with the loop.
    for (const auto& row : rows) {
        if (row.source == source) return &row.power;
    }
    // An ordinary answer, not an error: the Florentian, for one, has no row.
    return nullptr;
}

}  // namespace

const power_entry* racial_power_table(race_id race) { return find_power(racial_rows, race); }
const power_entry* birth_sign_power_table(sign_id sign) { return find_power(birth_sign_rows, sign); }
const power_entry* corruption_power_table(corruption which) { return find_power(corruption_rows, which); }

// Leaves out the minimum level and the difficulty. A kobold's text starts "cost 8, dam lvl" and a
// vampire's "cost 1 + lvl/3"; the stat follows.
std::string power_summary(const power_entry& power) {
    std::string text = format_text("cost %d", power.base_cost);
    // A divisor of 0 marks a flat cost and gets no level term. The term stays a formula, since no
    // character's level is passed in.
    if (power.cost_level_divisor > 0) text += format_text(" + lvl/%d", power.cost_level_divisor);
    if (!power.info.empty()) text += format_text(", %s", power.info);
    return text + format_text(", %s based", stat_abbreviation(power.stat));
}

}  // namespace duskmoor
