/*
 * Narrows a monster's spells down to one that suits the moment. The set shrinks in steps: spells
 * ruled out by desperation or by the ban on innate attacks, those the player is known to resist,
 * and those that walls or lack of room would spoil. Rules on health, distance and speed then pick
 * a group, and one spell is drawn from it with even odds. Races and options with little wit leave
 * this chain early.
 */
#include "monsters/spells/tactics.h"

#include "base/options.h"
#include "monsters/learning.h"
#include "monsters/monster.h"
#include "monsters/placement.h"
#include "monsters/turn/directions.h"
#include "world/geometry.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using enum monster_spell;
using enum learned_defence;
using defence_set = flag_set<learned_defence>;

// Both ends are included, and the range follows the numbering of monster_spell. A spell moved or
// inserted in that enumeration joins or leaves the sets below without any error.
constexpr monster_spells spells_from(monster_spell first, monster_spell last) {
    monster_spells spells;
    for (int number = to_int(first); number <= to_int(last); ++number)
        spells.set(static_cast<monster_spell>(number));
    return spells;
}

constexpr monster_spells innate_attacks = spells_from(SHRIEK, BR_DISI);
constexpr monster_spells bolts = spells_from(ARROW_1, ARROW_4) | spells_from(BO_ACID, MISSILE);
constexpr monster_spells summons = spells_from(S_KIN, S_UNIQUE);
constexpr monster_spells escapes{BLINK, TPORT, TELE_AWAY, TELE_LEVEL};
constexpr monster_spells hindrances = spells_from(SCARE, HOLD);
// The groups overlap on purpose of the rules below: SCARE counts as an attack here and, through
// the hindrances, as an annoyance too.
constexpr monster_spells attacks =
    (innate_attacks - SHRIEK) | spells_from(BA_ACID, BA_DARK) | spells_from(CAUSE_1, SCARE) | CAIN;
constexpr monster_spells annoyances =
    spells_from(DRAIN_MANA, CAUSE_3) | hindrances | monster_spells{SHRIEK, TELE_TO, DARKNESS, TRAPS, FORGET};
constexpr monster_spells last_resorts = escapes | summons | hindrances | monster_spells{HASTE, HEAL, TRAPS};

/// The three defences against one of the four elements, and the spells that they blunt.
struct element_row {
    learned_defence immunity;
    learned_defence resistance;
    learned_defence timed_resistance;
    monster_spells spells;
};

constexpr element_row elements[] = {
    {immune_acid, resist_acid, timed_acid, {BR_ACID, BA_ACID, BO_ACID}},
    {immune_lightning, resist_lightning, timed_lightning, {BR_ELEC, BA_ELEC, BO_ELEC}},
    {immune_fire, resist_fire, timed_fire, {BR_FIRE, BA_FIRE, BO_FIRE}},
    {immune_cold, resist_cold, timed_cold, {BR_COLD, BA_COLD, BO_COLD, BO_ICEE}},
};

/// How often a known defence makes a smart monster drop each of some spells.
struct deterrent {
    learned_defence defence;
    monster_spells spells;
    int percent;
};

// Rows add up, each with its own roll. A SMART monster that knows of both resist_confusion and
// resist_chaos keeps BR_CONF through two rolls of 50, so 25 times in 100.
constexpr deterrent deterrents[] = {
    {resist_nether, {BR_NETH, BA_NETH, BO_NETH}, 50},
    {resist_light, BR_LITE, 50},
    {resist_darkness, {BR_DARK, BA_DARK}, 50},
    {resist_fear, SCARE, 100},
    {resist_confusion, CONF, 100},
    {resist_confusion, BR_CONF, 50},
    {resist_chaos, CONF, 100},
    {resist_chaos, {BR_CONF, BR_CHAO, BA_CHAO}, 50},
    {resist_disenchantment, BR_DISE, 100},
    {resist_blindness, BLIND, 100},
    {resist_nexus, {BR_NEXU, TELE_LEVEL}, 50},
    {resist_sound, BR_SOUN, 50},
    {resist_shards, BR_SHAR, 50},
    {resist_shards, BA_SHARD, 20},
    {reflection, bolts, 100},
    {free_action, {HOLD, SLOW}, 100},
    {no_mana, DRAIN_MANA, 100},
};

/// What a monster knows of the player's defences. Now and then it forgets all that it has learned.
defence_set recall_defences(monster& caster) {
    defence_set known;
    if (options.smart_learn) {
        // The clone mark lives in the same set as the learned defences and has to survive the
        // forgetting. The copy is taken afterwards, so a lapse already affects the current choice.
        if ((caster.learned_defences - clone_mark).any() && one_in(100))
            caster.learned_defences &= clone_mark;
        known = caster.learned_defences;
    }
    return options.smart_cheat ? known | true_player_defences() : known;
}

void drop_resisted_spells(monster& caster, monster_spells& open) {
    const defence_set known = recall_defences(caster);
    const auto doubt = [&](const monster_spells& spells, int percent) {
        // The loop runs over a separate intersection, so clearing spells from the open set does
        // not disturb it.
        for (const monster_spell spell : spells& open) {
            if (smart_learn_roll(race_of(caster), percent)) open.clear(spell);
        }
    };

    for (const element_row& row : elements) {
        // One layer gives 30 percent and both give 80, while immunity overrides them with 100.
        // smart_learn_roll halves these for a race that is not SMART, to 15, 40 and 50.
        const int layers = (known & defence_set{row.resistance, row.timed_resistance}).count();
        if (known.has(row.immunity)) {
            doubt(row.spells, 100);
        } else if (layers > 0) {
            doubt(row.spells, layers == 2 ? 80 : 30);
        }
    }

    const int poison_layers = (known & defence_set{resist_poison, timed_poison}).count();
    if (poison_layers > 0) doubt({BR_POIS, BA_POIS}, poison_layers == 2 ? 80 : 30);
    if (poison_layers == 2) doubt({BA_SLIM, BR_SLIM}, 40);

    for (const deterrent& row : deterrents) {
        if (known.has(row.defence)) doubt(row.spells, row.percent);
    }
}

// Looks around the player, not the caster, and is content with a single suitable grid. The
// distance test trims the corners of the five by five square.
bool room_to_summon() {
    constexpr int reach = 2;
    const position centre = player_position();
    for (const position at : grids_in(rectangle::around(centre, reach))) {
        if (grid_distance(centre, at) > reach || !grid_free_for_monster(at, true)) continue;
        if (!grid_is_warded(at) && sight_line_clear(centre, at)) return true;
    }
    return false;
}

void drop_obstructed_spells(const monster& caster, monster_spells& open) {
    if (open.has_any(bolts) && !monster_clean_shot(caster.at(), player_position())) open -= bolts;
    if (open.has_any(summons) && !room_to_summon()) open -= summons;
}

/// The spells that suit the moment, by the first of a cunning monster's rules that finds any.
monster_spells fitting_spells(const monster& caster, const monster_spells& open) {
    // With 100 maximum hit points, near death means below 33 and wounded means below 75.
    const bool near_death = caster.hp < caster.max_hp / 3;
    const bool wounded = caster.hp < 3 * caster.max_hp / 4;
    const bool crowded = grid_distance(caster.at(), player_position()) <= 3 && open.has_any(attacks);
    // Order is priority. A rule whose roll fails passes the choice on to the next, so a dying
    // monster that finds no escape may still heal, summon or attack. The chance of HASTE falls as
    // the caster speeds up: 20 percent at its race's speed, 10 when it is 10 faster, none at 20.
    const struct {
        bool applies;
        monster_spells spells;
        int percent;
    } rules[] = {
        {near_death || caster.fear > 0, escapes, 100},
        {near_death, HEAL, 100},
        {crowded, BLINK, 75},
        {wounded, HEAL, 75},
        {true, summons, 50},
        {true, attacks, 85},
        {true, BLINK, 50},
        {true, HASTE, race_of(caster).speed + 20 - caster.speed},
        {true, annoyances, 85},
    };
    for (const auto& rule : rules) {
        if (rule.applies && open.has_any(rule.spells) && percent_chance(rule.percent))
            return open & rule.spells;
    }
    // Nothing was chosen, even though spells may be open: the monster then does not cast.
    return {};
}

}  // namespace

bool smart_learn_roll(const monster_race& race, int percent) {
    return percent_chance(race.has(race_flag::SMART) ? percent : percent / 2);
}

monster_spells spells_in_mind(const monster& caster) {
    const monster_race& race = race_of(caster);
    // The set may come out empty for a race without such spells, and then no spell is found.
    const bool desperate = race.has(race_flag::SMART) && caster.hp < caster.max_hp / 10 && percent_chance(50);
    return desperate ? race.spells & last_resorts : race.spells;
}

// Draws how many spells to pass over, so each is equally likely: with three spells and a draw of
// 1, the second is returned. An empty set skips the loop and gives no spell.
std::optional<monster_spell> random_spell(const monster_spells& spells) {
    int to_skip = random_below(spells.count());
    for (const monster_spell spell : spells) {
        if (to_skip-- == 0) return spell;
    }
    return std::nullopt;
}

// STUPID races stop before the player's defences are considered. With stupid_monsters set, the
// others still drop resisted spells but ignore obstacles and the rules of fitting_spells.
std::optional<monster_spell> choose_spell_against_player(monster& caster, bool innate_allowed) {
    monster_spells open = spells_in_mind(caster);
    if (!innate_allowed) open -= innate_attacks;
    if (race_of(caster).has(race_flag::STUPID)) return random_spell(open);

    drop_resisted_spells(caster, open);
    if (options.stupid_monsters) return random_spell(open);

    drop_obstructed_spells(caster, open);
    return random_spell(fitting_spells(caster, open));
}

}  // namespace duskmoor
