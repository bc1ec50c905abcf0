/*
 * Works out what a character can do by nature by matching tables of sources against the player.
 * Abilities are gathered as sets of flags, so two sources of the same one do not add up, while
 * changes to stats and other values are sums. The corruption bonuses are added to the player's
 * fields in place, so those have to be built anew before each application, or the bonuses would
 * pile up.
 */
#include "player/innate_gifts.h"

#include <span>

#include "player/bonuses.h"

namespace duskmoor {
namespace {

using enum object_flag;

/// Abilities that come with a race, a sign, a class or a corruption, from some level on.
template <typename Source>
struct gift {
    Source source;
    object_flags abilities;
    // Counted inclusively; the default of 0 makes a gift hold from the start.
    int from_level = 0;
};

// A race may have several rows, and each one that the level allows is added. An imp of level 15
// has RES_FIRE and SEE_INVIS; from 20 on IM_FIRE joins them and replaces nothing.
constexpr gift<race_id> racial_gifts[] = {
    {race_id::nordic, RES_FEAR},
    {race_id::atlantian, RES_DARK},
    {race_id::atlantian, SEE_INVIS, 20},
    {race_id::dwarf, RES_BLIND},
    {race_id::elf, RES_LITE},
    {race_id::ogre, {RES_DARK, SUST_STR}},
    {race_id::troll, SUST_STR},
    {race_id::troll, {REGEN, SLOW_DIGEST}, 15},
    {race_id::giant, {SUST_STR, RES_SHARDS}},
    {race_id::titan, RES_CHAOS},
    {race_id::nephilim, {SUST_CON, REGEN}},
    {race_id::seelie_fae, {FEATHER, RES_LITE}},
    {race_id::gnome, FREE_ACT},
    {race_id::leprechaun, FREE_ACT},
    {race_id::kobold, RES_POIS},
    {race_id::devilspawn, {RES_CONF, RES_CHAOS, RES_SOUND}},
    {race_id::imp, RES_FIRE},
    {race_id::imp, SEE_INVIS, 10},
    {race_id::imp, IM_FIRE, 20},
    {race_id::succubus, {RES_CONF, RES_CHAOS, RES_SOUND}},
    {race_id::lili, {RES_CONF, RES_CHAOS, RES_SOUND}},
    {race_id::elder, {RES_LITE, SEE_INVIS, LITE}},
    {race_id::elder_guardian, {SLOW_DIGEST, FREE_ACT, SEE_INVIS, RES_POIS}},
    {race_id::elder_guardian, HOLD_LIFE, 35},
    {race_id::elder_horror, {SUST_INT, SUST_WIS}},
    {race_id::elder_horror, SEE_INVIS, 15},
    {race_id::elder_horror, TELEPATHY, 30},
    {race_id::vampire, {RES_DARK, HOLD_LIFE, RES_NETHER, RES_COLD, RES_POIS, LITE}},
    {race_id::skeleton, {RES_SHARDS, HOLD_LIFE, SEE_INVIS, RES_POIS}},
    {race_id::skeleton, RES_COLD, 10},
    {race_id::mummy, {RES_NETHER, HOLD_LIFE, SEE_INVIS, RES_POIS, SLOW_DIGEST}},
    {race_id::mummy, RES_COLD, 5},
    {race_id::spectre, {RES_NETHER, HOLD_LIFE, SEE_INVIS, RES_POIS, SLOW_DIGEST, RES_COLD, LITE}},
    {race_id::spectre, TELEPATHY, 35},
};

constexpr gift<sign_id> sign_gifts[] = {
    {sign_id::draconian, FEATHER},          {sign_id::draconian, RES_FIRE, 5},
    {sign_id::draconian, RES_COLD, 10},     {sign_id::draconian, RES_ACID, 15},
    {sign_id::draconian, RES_ELEC, 20},     {sign_id::draconian, RES_POIS, 35},
    {sign_id::serpens, RES_POIS},           {sign_id::plutus, {RES_DISEN, RES_DARK}},
    {sign_id::morui, {RES_CONF, RES_ACID}},
};

constexpr gift<class_id> class_gifts[] = {
    {class_id::warrior, RES_FEAR, 30},      {class_id::paladin, RES_FEAR, 40},
    {class_id::hell_knight, RES_CHAOS, 30}, {class_id::hell_knight, RES_FEAR, 40},
    {class_id::mystic, FREE_ACT, 25},       {class_id::mindcrafter, RES_FEAR, 10},
    {class_id::mindcrafter, SUST_WIS, 20},  {class_id::mindcrafter, RES_CONF, 30},
    {class_id::mindcrafter, TELEPATHY, 40}, {class_id::warlock, RES_CHAOS, 20},
};

// A sturdy body sustains one more stat every ten levels. At level 30 it covers constitution,
// strength, dexterity and wisdom.
constexpr gift<corruption> corruption_gifts[] = {
    {corruption::electric_aura, SH_ELEC},
    {corruption::fiery_aura, {SH_FIRE, LITE}},
    {corruption::wings, FEATHER},
    {corruption::fearless, RES_FEAR},
    {corruption::regeneration, REGEN},
    {corruption::telepathy, TELEPATHY},
    {corruption::precise_motion, FREE_ACT},
    {corruption::sturdy_body, SUST_CON},
    {corruption::sturdy_body, SUST_STR, 10},
    {corruption::sturdy_body, SUST_DEX, 20},
    {corruption::sturdy_body, SUST_WIS, 30},
    {corruption::sturdy_body, SUST_INT, 40},
    {corruption::sturdy_body, SUST_CHA, 50},
};

struct stat_corruption {
    corruption source;
    stat_id stat;
    int steps;
};

// Opposites simply cancel: resilient and albino together give 4 - 4 = 0 steps to constitution.
constexpr stat_corruption stat_corruptions[] = {
    {corruption::superhuman_strength, stat_id::strength, 4},
    {corruption::puny, stat_id::strength, -4},
    {corruption::genius, stat_id::intelligence, 4},
    {corruption::genius, stat_id::wisdom, 4},
    {corruption::idiot, stat_id::intelligence, -4},
    {corruption::idiot, stat_id::wisdom, -4},
    {corruption::resilient, stat_id::constitution, 4},
    {corruption::fat, stat_id::constitution, 2},
    {corruption::albino, stat_id::constitution, -4},
    {corruption::rotting_flesh, stat_id::constitution, -2},
    {corruption::rotting_flesh, stat_id::charisma, -1},
    {corruption::hoarse_voice, stat_id::charisma, -4},
    {corruption::forked_tongue, stat_id::charisma, -1},
    {corruption::warts, stat_id::charisma, -2},
    {corruption::scales, stat_id::charisma, -1},
    {corruption::steel_skin, stat_id::dexterity, -1},
    {corruption::limber, stat_id::dexterity, 3},
    {corruption::aching_joints, stat_id::dexterity, -3},
};

struct value_corruption {
    corruption source;
    // A pointer to member lets one loop reach different int fields of the player, so a new fixed
    // effect on such a field needs only a row.
    int player_record::*value;
    int amount;
};

// Each amount is fixed. Magic resistance grows with the level and is therefore added in code
// instead.
constexpr value_corruption value_corruptions[] = {
    {corruption::fat, &player_record::speed, -2},
    {corruption::glowing_eyes, &player_record::skill_search, 15},
    {corruption::glowing_eyes, &player_record::skill_perception, 15},
    {corruption::grave_stench, &player_record::skill_stealth, -3},
    {corruption::infravision, &player_record::infravision, 3},
    {corruption::goat_legs, &player_record::speed, 3},
    {corruption::short_legs, &player_record::speed, -3},
    {corruption::warts, &player_record::to_a, 5},
    {corruption::scales, &player_record::to_a, 10},
    {corruption::steel_skin, &player_record::to_a, 25},
    {corruption::precise_motion, &player_record::skill_stealth, 1},
};

// The type_identity_t keeps the second parameter out of deduction. Source comes from the first
// argument alone, and the array can then convert to a span; otherwise the calls would not compile.
template <typename Source>
object_flags gifts_of(Source source, std::type_identity_t<std::span<const gift<Source>>> gifts) {
    object_flags abilities;
    for (const gift<Source>& row : gifts) {
        if (row.source == source && player.level >= row.from_level) abilities |= row.abilities;
    }
    return abilities;
}

}  // namespace

object_flags innate_abilities() {
    object_flags abilities = gifts_of(player.race, racial_gifts) | gifts_of(player.sign, sign_gifts);
    // Class gifts are withheld as a whole when the armour check holds, while those of race and
    // sign remain.
    if (!mystic_armour_too_heavy()) abilities |= gifts_of(player.player_class, class_gifts);
    return abilities;
}

object_flags abilities_after_corruptions(object_flags abilities) {
    // Taken away before the gifts are added, so a troll loses its own REGEN but the regeneration
    // corruption still gives it back. The other way round, rotting flesh would cancel both.
    if (player.has(corruption::rotting_flesh)) abilities.clear(REGEN);
    for (corruption held : player.corruptions) abilities |= gifts_of(held, corruption_gifts);
    return abilities;
}

// Sums the matching rows and leaves the illusion out of account, which matters to a caller that
// asks about charisma.
int corruption_stat_steps(stat_id stat) {
    int steps = 0;
    for (const stat_corruption& row : stat_corruptions) {
        if (row.stat == stat && player.has(row.source)) steps += row.steps;
    }
    return steps;
}

void apply_corruption_bonuses() {
    // Has to come before the illusion is handled, or the corruption steps would be added to
    // charisma after its reset to 0.
    for (stat_id stat : all_stats) player.stat_add[stat] += corruption_stat_steps(stat);

    // The illusion hides whatever birth and corruption have done to the character's looks.
    if (player.has(corruption::illusory_appearance)) player.stat_add[stat_id::charisma] = 0;

    for (const value_corruption& row : value_corruptions) {
        if (player.has(row.source)) player.*row.value += row.amount;
    }
    // The division drops the remainder: level 23 adds 15 + 4 = 19.
    if (player.has(corruption::magic_resistance)) player.skill_save += 15 + player.level / 5;
    // Passing the set gathered so far lets rotting flesh remove a REGEN that came from elsewhere.
    player.abilities = abilities_after_corruptions(player.abilities);
}

}  // namespace duskmoor
