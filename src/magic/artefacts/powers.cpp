/*
 * Adds one family of powers at a time to a random artefact: stats, abilities, resistances or
 * slays. Each family has a list of preferences and a table of rows for a die, and `add_power` runs
 * both the same way. First the powers that suit the current theme are tried, then the die picks a
 * row, whose flag is set on the item. The theme lives in the shared `artefact_bias`, so a theme
 * that one call sets steers the preferences of the calls that follow.
 */
#include "magic/artefacts/powers.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

#include "objects/object.h"

namespace duskmoor {
namespace {

using enum artefact_theme;
using enum object_flag;

bool anything(const object&) { return true; }
bool is_no_launcher(const object& item) { return !item.is(object_type::bow); }
bool is_sword(const object& item) { return item.is(object_type::sword); }
bool is_edged(const object& item) { return item.is_any(object_type::polearm, object_type::sword); }
bool is_no_armour(const object& item) { return !is_armour(item.tval); }

// Also serves as a mark: `add_power` compares a row's `suits` with this function to recognise the
// aura rows.
bool can_bear_aura(const object& item) {
    return item.is_any(object_type::cloak, object_type::soft_armour, object_type::hard_armour);
}

bool can_reflect(const object& item) {
    return item.is_any(object_type::helm, object_type::shield, object_type::cloak, object_type::hard_armour);
}

// Looks at no item but rolls, so each call may answer differently. As a row's `suits` it makes an
// immunity drawn by the die fail 11 times in 12, and the family then starts again.
bool once_in_twelve(const object&) { return one_in(12); }

/// A power that a theme tries to add before the family's die is thrown.
struct preference {
    artefact_theme theme;
    object_flag flag;
    odds chance;
    bool (*suits)(const object&) = anything;
    bool may_satisfy = true;  ///< Half the time, adding it is all that the family does.
};

// Order matters within a theme, since each power added may end the family. A warrior artefact with
// none of these gets STR for certain, CON half the time and DEX a quarter of the time from one
// pass.
constexpr preference stat_preferences[] = {
    {warrior_bias, STR},   {warrior_bias, CON},      {warrior_bias, DEX},      {ranger_bias, CON},
    {ranger_bias, DEX},    {ranger_bias, STR},       {strength_bias, STR},     {dexterity_bias, DEX},
    {mage_bias, INT},      {intelligence_bias, INT}, {priest_bias, WIS},       {wisdom_bias, WIS},
    {rogue_bias, STEALTH}, {rogue_bias, SEARCH},     {constitution_bias, CON}, {charisma_bias, CHA},
};

// The last row never ends the family, so a fire artefact without LITE gains it and a throw of the
// die as well.
constexpr preference ability_preferences[] = {
    {ranger_bias, SUST_CON},
    {constitution_bias, SUST_CON},
    {strength_bias, SUST_STR},
    {intelligence_bias, SUST_INT},
    {wisdom_bias, SUST_WIS},
    {dexterity_bias, SUST_DEX},
    {charisma_bias, SUST_CHA},
    {chaos_bias, TELEPORT},
    {.theme = fire_bias, .flag = LITE, .may_satisfy = false},
};

// Plain resistances stand before the immunities of their theme. An acid artefact that lacks both
// gains RES_ACID first, and only if that does not suffice does it get the 1 in 20 chance of
// IM_ACID.
constexpr preference resistance_preferences[] = {
    {acid_bias, RES_ACID},
    {acid_bias, IM_ACID, {1, 20}},
    {lightning_bias, RES_ELEC},
    {lightning_bias, SH_ELEC, {}, can_bear_aura},
    {lightning_bias, IM_ELEC, {1, 20}},
    {fire_bias, RES_FIRE},
    {fire_bias, SH_FIRE, {}, can_bear_aura},
    {fire_bias, IM_FIRE, {1, 20}},
    {cold_bias, RES_COLD},
    {cold_bias, IM_COLD, {1, 20}},
    {poison_bias, RES_POIS},
    {warrior_bias, RES_FEAR, {2, 3}},
    {warrior_bias, NO_MAGIC, {1, 3}},
    {vampire_bias, RES_NETHER},
    {vampire_bias, RES_POIS},
    {vampire_bias, RES_DARK},
    {chaos_bias, RES_CHAOS},
    {chaos_bias, RES_CONF},
    {chaos_bias, RES_DISEN},
};

// BLESSED goes only on edged weapons and leaves the die still to be thrown.
constexpr preference slay_preferences[] = {
    {lightning_bias, BRAND_ELEC},
    {poison_bias, BRAND_POIS},
    {rogue_bias, BRAND_POIS},
    {fire_bias, BRAND_FIRE},
    {cold_bias, BRAND_COLD},
    {acid_bias, BRAND_ACID},
    {chaos_bias, CHAOTIC},
    {vampire_bias, VAMPIRIC},
    {vampire_bias, BRAND_POIS, {1, 2}},
    {holy_slayer_bias, SLAY_EVIL},
    {holy_slayer_bias, SLAY_UNDEAD},
    {holy_slayer_bias, SLAY_DEMON},
    {ranger_bias, SLAY_ANIMAL},
    {.theme = priest_bias, .flag = BLESSED, .suits = is_edged, .may_satisfy = false},
};

/// A theme that a power may give to an artefact that has none yet.
struct suggestion {
    artefact_theme theme;
    odds chance;
};

// Replaces `to_a`, whereas the combat bonus adds to what the item already has.
void give_armour_bonus(object& item) { item.to_a = random_between(5, 15); }

void give_combat_bonus(object& item) {
    item.to_h += random_between(5, 15);
    item.to_d += random_between(5, 15);
}

// One result of a family's die. More faces make a power more likely. The faces of a table must
// cover every number from 1 to the size of its die, without overlap.
struct power_row {
    std::vector<int> faces;  ///< Of the family's die, counting from 1.
    object_flag flag;
    std::vector<suggestion> themes;
    bool (*suits)(const object&) = anything;  ///< If not, the family starts again.
    void (*extra)(object&) = nullptr;
};

// TUNNEL and BLOWS hold faces 20 to 23 because armour throws a die of 19 and must not reach them.
// Keep them last when adding rows.
const power_row stat_rows[] = {
    {{1, 2}, STR, {{strength_bias, {12, 13}}, {warrior_bias, {1, 7}}}},
    {{3, 4}, INT, {{intelligence_bias, {12, 13}}, {mage_bias, {1, 7}}}},
    {{5, 6}, WIS, {{wisdom_bias, {12, 13}}, {priest_bias, {1, 7}}}},
    {{7, 8}, DEX, {{dexterity_bias, {12, 13}}, {rogue_bias, {1, 7}}}},
    {{9, 10}, CON, {{constitution_bias, {12, 13}}, {ranger_bias, {1, 9}}}},
    {{11, 12}, CHA, {{charisma_bias, {12, 13}}}},
    {{13, 14}, STEALTH, {{rogue_bias, {1, 3}}}},
    {{15, 16}, SEARCH, {{ranger_bias, {1, 9}}}},
    {{17, 18}, INFRA},
    {{19}, SPEED, {{rogue_bias, {1, 11}}}},
    {{20, 21}, TUNNEL},
    {{22, 23}, BLOWS, {{warrior_bias, {1, 11}}}, is_no_launcher},
};

// Six of the 31 faces set SHOW_MODS and bring their real benefit through `extra`. Armour that
// draws 24 to 26 makes the family start again.
const power_row ability_rows[] = {
    {{1}, SUST_STR, {{strength_bias}}},
    {{2}, SUST_INT, {{intelligence_bias}}},
    {{3}, SUST_WIS, {{wisdom_bias}}},
    {{4}, SUST_DEX, {{dexterity_bias}}},
    {{5}, SUST_CON, {{constitution_bias}}},
    {{6}, SUST_CHA, {{charisma_bias}}},
    {{7, 8, 14}, FREE_ACT},
    {{9}, HOLD_LIFE, {{priest_bias, {1, 5}}, {vampire_bias, {1, 6}}}},
    {{10, 11}, LITE},
    {{12, 13}, FEATHER},
    {{15, 16, 17}, SEE_INVIS},
    {{18}, TELEPATHY, {{mage_bias, {1, 9}}}},
    {{19, 20}, SLOW_DIGEST},
    {{21, 22}, REGEN},
    {{23}, TELEPORT},
    {{24, 25, 26}, SHOW_MODS, {}, is_no_armour, give_armour_bonus},
    {{27, 28, 29}, SHOW_MODS, {}, anything, give_combat_bonus},
    {{30}, NO_MAGIC},
    {{31}, NO_TELE},
};

// Faces are also chosen by number through `forced_roll`, so renumbering a row changes what such
// callers get.
const power_row resistance_rows[] = {
    {{1}, IM_ACID, {{acid_bias}}, once_in_twelve},
    {{2}, IM_ELEC, {{lightning_bias}}, once_in_twelve},
    {{3}, IM_COLD, {{cold_bias}}, once_in_twelve},
    {{4}, IM_FIRE, {{fire_bias}}, once_in_twelve},
    {{5, 6, 13}, RES_ACID, {{acid_bias}}},
    {{7, 8, 14}, RES_ELEC, {{lightning_bias}}},
    {{9, 10, 15}, RES_FIRE, {{fire_bias}}},
    {{11, 12, 16}, RES_COLD, {{cold_bias}}},
    {{17, 18}, RES_POIS, {{poison_bias, {3, 4}}, {vampire_bias, {1, 2}}, {rogue_bias, {1, 2}}}},
    {{19, 20}, RES_FEAR, {{warrior_bias, {1, 3}}}},
    {{21}, RES_LITE},
    {{22}, RES_DARK},
    {{23, 24}, RES_BLIND},
    {{25, 26}, RES_CONF, {{chaos_bias, {1, 6}}}},
    {{27, 28}, RES_SOUND},
    {{29, 30}, RES_SHARDS},
    {{31, 32}, RES_NETHER, {{vampire_bias, {1, 3}}}},
    {{33, 34}, RES_NEXUS},
    {{35, 36}, RES_CHAOS, {{chaos_bias, {1, 2}}}},
    {{37, 38}, RES_DISEN},
    {{39}, SH_ELEC, {{lightning_bias}}, can_bear_aura},
    {{40}, SH_FIRE, {{fire_bias}}, can_bear_aura},
    {{41}, REFLECT, {}, can_reflect},
};

// For BRAND_POIS the poison theme has 2 chances in 3, the vampire theme 1/3 of 1/6 or 1 in 18, and
// the rogue theme takes the other 5 in 18.
const power_row slay_rows[] = {
    {{1, 2}, SLAY_ANIMAL},
    {{3, 4}, SLAY_EVIL, {{holy_slayer_bias, {1, 2}}, {priest_bias, {1, 9}}}},
    {{5, 6}, SLAY_UNDEAD, {{priest_bias, {1, 9}}}},
    {{7, 8}, SLAY_DEMON, {{priest_bias, {1, 9}}}},
    {{9, 10}, SLAY_ANGEL},
    {{11, 12}, KILL_ANGEL},
    {{13, 14}, SLAY_GIANT},
    {{15, 16}, SLAY_DRAGON},
    {{17}, KILL_DRAGON},
    {{18, 19}, VORPAL, {{warrior_bias, {1, 9}}}, is_sword},
    {{20}, IMPACT},
    {{21, 22}, BRAND_FIRE, {{fire_bias}}},
    {{23, 24}, BRAND_COLD, {{cold_bias}}},
    {{25, 26}, BRAND_ELEC, {{lightning_bias}}},
    {{27, 28}, BRAND_ACID, {{acid_bias}}},
    {{29, 30}, BRAND_POIS, {{poison_bias, {2, 3}}, {vampire_bias, {1, 6}}, {rogue_bias}}},
    {{31, 32}, VAMPIRIC, {{vampire_bias}}},
    {{33, 34}, CHAOTIC, {{chaos_bias}}},
};

const power_row launcher_rows[] = {
    {{1, 2, 3}, XTRA_MIGHT, {{ranger_bias, {1, 9}}}},
    {{4, 5, 6}, XTRA_SHOTS, {{ranger_bias, {1, 9}}}},
};

/// Adds what the theme prefers; true when that is enough.
bool satisfy_theme(object& item, std::span<const preference> preferences) {
    // Goes through the whole list, so several powers can be added in one pass. Powers the item
    // already has are skipped and cannot end the family, which lets later calls move on to the
    // next preference.
    for (const preference& wish : preferences) {
        if (wish.theme != artefact_bias || item.extra_flags.has(wish.flag)) continue;
        if (!wish.suits(item) || !wish.chance.come_up()) continue;
        item.extra_flags.set(wish.flag);
        if (wish.may_satisfy && one_in(2)) return true;
    }
    return false;
}

const power_row& row_for(std::span<const power_row> rows, int face) {
    const auto row = std::ranges::find_if(
        rows, [face](const power_row& candidate) { return std::ranges::count(candidate.faces, face) > 0; });
    // Holds as long as the rows cover the die. A larger die needs new faces in the table too.
    assert(row != rows.end());
    return *row;
}

void suggest_theme(const power_row& row) {
    // The first suggestion to come up wins, and a theme once set is neither replaced nor rolled
    // for again. For STR, strength comes up 12 times in 13 and warrior 1/13 of 1/7, or 1 in 91.
    for (const suggestion& next : row.themes) {
        if (artefact_bias == none && next.chance.come_up()) artefact_bias = next.theme;
    }
}

void grant(object& item, const power_row& row) {
    item.extra_flags.set(row.flag);
    if (row.extra) row.extra(item);
    suggest_theme(row);
}

// Throws again by calling itself when the drawn row does not suit the item, and the preferences
// are then tried anew. Some row must therefore suit any item, or this would not end. The die takes
// no account of flags the item already has.
void add_power(object& item, std::span<const preference> preferences, std::span<const power_row> rows,
               int die) {
    if (satisfy_theme(item, preferences)) return;
    const power_row& row = row_for(rows, randint(die));
    if (row.suits(item)) return grant(item, row);
    add_power(item, preferences, rows, die);
    // An aura leaves its theme even on an item that cannot bear it.
    if (row.suits == can_bear_aura) suggest_theme(row);
}

}  // namespace

void add_artefact_stat_bonus(object& item) {
    add_power(item, stat_preferences, stat_rows, is_armour(item.tval) ? 19 : 23);
}

void add_artefact_ability(object& item) { add_power(item, ability_preferences, ability_rows, 31); }

void add_artefact_resistance(object& item, int forced_roll) {
    // A roll other than 0 names the face, from 1 to 41, and bypasses both the preferences and
    // `suits`: 39 gives SH_ELEC even to a sword.
    if (forced_roll != 0) return grant(item, row_for(resistance_rows, forced_roll));
    add_power(item, resistance_preferences, resistance_rows, 41);
}

void add_artefact_slay(object& item) {
    // Launchers have no preferences, so they go straight to a die of 6, where might and shots are
    // equally likely.
    if (item.is(object_type::bow)) return add_power(item, {}, launcher_rows, 6);
    add_power(item, slay_preferences, slay_rows, 34);
}

}  // namespace duskmoor
