/*
 * Fits the spell table to the player's class. The class's grade in a realm picks a column, which
 * sets the level, cost and failure rate of a spell; the listing adds how the player stands with it
 * or, once it has worked, what it does. The effect text comes from evaluating the spell's formulas
 * at their smallest and largest dice. Nothing is stored here: each call reads the tables and the
 * player afresh.
 */
#include "player/class_spells.h"

#include <algorithm>

#include "base/evaluator.h"
#include "base/text/format.h"
#include "objects/glyphs.h"
#include "player/spells_known.h"
#include "player/tables/classes.h"
#include "player/tables/spells.h"

namespace duskmoor {
namespace {

/// One figure for each of the grades 1 to 5.
using by_grade = checked_array<int, 5>;

// clang-format off
/// The level at which a spell can be learned, for each base level from 1.
constexpr checked_array<by_grade, player_level_limit> spell_level_by_grade{{{
    {{ 3,  2,  1,  1,  1}}, {{ 5,  4,  2,  2,  1}}, {{ 5,  4,  3,  2,  1}}, {{ 5,  5,  4,  3,  1}},
    {{ 7,  6,  5,  4,  3}}, {{ 8,  7,  6,  4,  3}}, {{ 9,  8,  7,  5,  3}}, {{ 9,  8,  7,  5,  3}},
    {{11, 10,  9,  5,  5}}, {{12, 10, 10,  6,  5}}, {{14, 14, 11,  9,  5}}, {{14, 14, 12,  9,  5}},
    {{17, 16, 13, 12,  7}}, {{17, 16, 14, 12,  7}}, {{20, 18, 15, 14,  7}}, {{20, 18, 16, 14,  7}},
    {{24, 20, 17, 15,  9}}, {{28, 22, 18, 15,  9}}, {{30, 24, 19, 17, 10}}, {{33, 26, 21, 19, 10}},
    {{33, 26, 22, 19, 10}}, {{35, 28, 23, 21, 11}}, {{35, 28, 23, 21, 11}}, {{36, 28, 24, 21, 11}},
    {{36, 28, 25, 20, 15}}, {{37, 28, 26, 20, 15}}, {{37, 29, 27, 20, 15}}, {{37, 29, 28, 24, 15}},
    {{38, 33, 29, 25, 17}}, {{38, 33, 30, 25, 17}}, {{38, 33, 31, 25, 17}}, {{38, 33, 32, 25, 17}},
    {{40, 34, 33, 30, 18}}, {{40, 36, 34, 30, 18}}, {{44, 42, 35, 33, 25}}, {{44, 42, 36, 33, 25}},
    {{45, 43, 37, 33, 25}}, {{45, 43, 38, 33, 25}}, {{45, 44, 39, 35, 33}}, {{46, 44, 40, 35, 33}},
    {{46, 44, 41, 40, 35}}, {{47, 45, 42, 40, 35}}, {{47, 45, 43, 40, 35}}, {{48, 46, 44, 41, 38}},
    {{48, 46, 45, 42, 38}}, {{49, 47, 46, 40, 38}}, {{49, 48, 47, 41, 39}}, {{50, 48, 48, 45, 40}},
    {{50, 49, 49, 47, 42}}, {{50, 50, 50, 49, 45}},
}}};

/// The cost of a spell, for each base cost from 1 to 25.
constexpr checked_array<by_grade, 25> spell_mana_by_grade{{{
    {{ 2,  2,  1,  1,  1}}, {{ 4,  4,  2,  2,  2}}, {{ 5,  5,  3,  3,  2}}, {{ 6,  5,  4,  3,  2}},
    {{ 8,  6,  5,  3,  2}}, {{ 8,  7,  6,  4,  2}}, {{11,  8,  7,  4,  3}}, {{12,  9,  8,  5,  4}},
    {{12,  9,  9,  5,  4}}, {{12,  9, 10,  5,  4}}, {{20, 14, 11,  8,  4}}, {{20, 14, 12,  8,  4}},
    {{21, 15, 13,  9,  4}}, {{23, 16, 14, 10,  5}}, {{23, 16, 15, 10,  5}}, {{23, 16, 16, 10,  5}},
    {{28, 20, 17, 15,  6}}, {{29, 22, 18, 15,  7}}, {{30, 24, 19, 15,  8}}, {{32, 26, 20, 15,  8}},
    {{33, 26, 21, 15, 10}}, {{33, 27, 22, 15, 10}}, {{34, 27, 23, 15, 12}}, {{34, 28, 24, 15, 12}},
    {{35, 28, 25, 24, 14}},
}}};
// clang-format on

/// What is added to a base cost beyond that table.
constexpr by_grade spell_mana_grade_adjust{{10, 5, 0, -25, 0}};

// Added to the base failure rate: a base of 40 becomes 30 at grade 2 and 50 at grade 5.
constexpr by_grade spell_fail_grade_adjust{{0, -10, -5, 0, 10}};

/// A formula with this value shows its label alone.
constexpr double bare_label = -1;

// A base of 10 costs 12 at grade 1 and 4 at grade 5. A base of 30 lies beyond the table and costs
// 30 + 10 = 40 at grade 1 but 30 - 25 = 5 at grade 4. The base must be at least 1, as base - 1 is
// the index.
int graded_mana(int base, int column) {
    if (base > spell_mana_by_grade.size()) return base + spell_mana_grade_adjust[column];
    return spell_mana_by_grade[base - 1][column];
}

}  // namespace

// Grades count from 1 and columns from 0, and level and cost are looked up while the failure rate
// is a plain sum. A spell of base level 10 can be learned at level 12 with grade 1 and at level 5
// with grade 5.
class_spell fill_spell_info(realm_id realm, int index) {
    const spell_row& base = spell_info(realm, index);

    // A closed realm, such as Death is to a Paladin who chooses it all the same, counts as the worst grade.
    const int column = std::max(player_magic_row().grades[realm], 1) - 1;
    return {
        .name = base.name,
        .level = spell_level_by_grade[base.level - 1][column],
        .mana = graded_mana(base.mana, column),
        .fail = base.fail + spell_fail_grade_adjust[column],
        .experience = base.experience,
        .info = base.info,
        .description = spell_description(realm, index),
    };
}

listed_spell fill_spell_info_with_status(realm_id realm, int index) {
    listed_spell spell;
    // Assigns only the class_spell part through the reference, leaving the status fields of
    // listed_spell to the lines below.
    static_cast<class_spell&>(spell) = fill_spell_info(realm, index);
    spell.forgotten = spell_is_forgotten(realm, index);
    spell.learned = spell_is_learned(realm, index);
    spell.worked = spell_has_worked(realm, index);
    spell.book_colour = type_colour(book_type_of(realm));

    // Forgotten is tested before learned, so it shows whichever way learned stands. A spell that
    // has worked keeps the default status colour and shows its effect instead of a word.
    if (spell.forgotten) {
        spell.status = "forgotten";
        spell.status_colour = colour::orange;
    } else if (!spell.learned) {
        spell.status = "unknown";
        spell.status_colour = colour::light_dark;
    } else if (!spell.worked) {
        spell.status = "untried";
        spell.status_colour = colour::yellow;
    } else {
        spell.status = spell_effect_info_text(realm, index);
    }
    return spell;
}

// A formula labelled dam that ranges from 3 to 24 is written as dam 3-24, and a fixed 30 as dam
// 30. Each entry leaves a space behind it, the last one too, and a spell without formulas gives an
// empty text.
std::string spell_effect_info_text(realm_id realm, int index) {
    std::string text;
    for (std::string_view formulas = spell_info(realm, index).info; !formulas.empty();) {
        const expr_statement low = expr_evaluate_statement(formulas, expr_dice_mode::smallest);
        const expr_statement high = expr_evaluate_statement(formulas, expr_dice_mode::largest);
        if (low.value == bare_label) {
            text += format_text("%s ", low.name);
        } else if (low.value == high.value) {
            text += format_text("%s %.0f ", low.name, low.value);
        } else {
            text += format_text("%s %.0f-%.0f ", low.name, low.value, high.value);
        }
        // Both passes started from the same place, so the rest left by one is enough to move on to
        // the next formula.
        formulas = low.rest;
    }
    return text;
}

}  // namespace duskmoor
