/*
 * Works out what elements, forces and dispelling effects do to one monster.
 * elemental_monster_rules hands out a table that pairs effect types with functions, and a function
 * gets a monster_hit whose damage and ring are already set. It edits that hit in place: damage,
 * remarks, and pending stun, confusion, polymorph or teleport, while slow_down alters the
 * monster's speed at once. Trait checks run in sequence and multiply, so a monster with two
 * matching traits gets both changes and the later remark replaces the earlier one.
 */
#include "magic/projection/monster_hit.h"

#include <algorithm>

#include "base/random/chance.h"
#include "base/text/strings.h"
#include "player/player.h"

namespace duskmoor {
namespace {

using enum race_flag;
using enum monster_spell;

constexpr damage_change doubled{2};
constexpr damage_change tripled{3};
constexpr damage_change halved{1, 2};
constexpr damage_change a_third{1, 3};
// Division drops the remainder, so 100 damage becomes 11 and anything below 9 becomes 0.
constexpr damage_change a_ninth{1, 9};
// Three parts in a rolled 7 to 12: 100 damage falls to between 42 and 25. With two parts, as in
// well_resisted, it falls to between 28 and 16.
constexpr damage_change resisted{3, damage_change::rolled};
constexpr damage_change well_resisted{2, damage_change::rolled};
constexpr damage_change nullified{0};
// Turns the sign around: 60 damage becomes -60, which heals.
constexpr damage_change healing{-1};

constexpr std::string_view lords_of_water[] = {"Lasha, Mistress of Water", "Rahab, Dragon of the Waters",
                                               "Vinea", "Leviathan, Admiral of the Devil's Navy",
                                               "Behemoth, the Cupbearer"};

// A template because a trait may be a race flag or a spell such as a breath; the type decides
// which lore the player's discovery goes into. Returns whether the race has the trait, so callers
// can stop or skip side effects.
template <typename Trait>
bool resists_with(monster_hit& hit, Trait trait, damage_change change = resisted) {
    return hit.apply_race_flag_effect(trait, change, " resists.");
}

// The two checks add up. With both traits and the default change, 100 damage becomes 50 and then
// 5, and the immunity's remark is the one shown.
void resist_element(monster_hit& hit, race_flag resistance, race_flag immunity,
                    damage_change change = halved) {
    resists_with(hit, resistance, change);
    hit.apply_race_flag_effect(immunity, a_ninth, " resists a lot.");
}

bool immune_with(monster_hit& hit, race_flag trait) {
    return hit.apply_race_flag_effect(trait, nullified, " is immune.");
}

/// The length of a stun or confusion, which fades with the ring as damage does.
int fading_turns(const monster_hit& hit, int least, int most) {
    // Adding the ring before dividing rounds up, so a positive roll never fades to 0. A roll of 11
    // lasts 11 turns at ring 0 and 13 / 3 = 4 at ring 2.
    return (random_between(least, most) + hit.ring) / (hit.ring + 1);
}

void pure_damage(monster_hit&) {}

void lightning(monster_hit& hit) {
    resist_element(hit, RES_ELEC, IM_ELEC);
    // Comes last, so it turns around whatever the resistances left: an immune monster hit for 90
    // is down to 10 and heals 10.
    hit.apply_race_flag_effect(HEAL_ELEC, healing, " heals up.");
}

void poison(monster_hit& hit) { resist_element(hit, RES_POIS, IM_POIS); }

void acid(monster_hit& hit) { resist_element(hit, RES_ACID, IM_ACID); }

void cold(monster_hit& hit) {
    resist_element(hit, RES_COLD, IM_COLD);
    // Applied on top of any resistance: 100 halved to 50 and then tripled gives 150.
    hit.apply_race_flag_effect(HURT_COLD, tripled, " freezes up.");
    hit.apply_race_flag_effect(HEAL_COLD, healing, " heals up.");
}

void ice(monster_hit& hit) {
    cold(hit);
    // Rounds down, unlike fading_turns, so the stun can vanish away from the centre: a roll of 2
    // at ring 2 gives 0.
    hit.stun = random_between(2, 16) / (hit.ring + 1);
}

void fire(monster_hit& hit) {
    resist_element(hit, RES_FIRE, IM_FIRE);
    hit.apply_race_flag_effect(HURT_FIRE, tripled, " bursts in flames.");
    hit.apply_race_flag_effect(HEAL_FIRE, healing, " heals up.");
}

void crumbling_storm(monster_hit& hit) {
    for (const race_flag resistance : {RES_ELEC, RES_FIRE}) resists_with(hit, resistance, halved);
    for (const race_flag immunity : {IM_ELEC, IM_FIRE})
        hit.apply_race_flag_effect(immunity, a_ninth, " resists a lot.");
    hit.apply_race_flag_effect(HURT_FIRE, tripled, " bursts in flames.");
    // Read into a variable first so that both healing traits are revealed; inside the || the
    // second could be skipped. One shared scale also keeps a monster with both traits from having
    // the sign turned twice, back into damage.
    const bool feeds_on_lightning = hit.reveals(HEAL_ELEC);
    if (hit.reveals(HEAL_FIRE) || feeds_on_lightning) hit.scale(healing, " heals up.");
}

void plasma(monster_hit& hit) {
    for (const race_flag immunity : {IM_FIRE, IM_ELEC}) {
        // Seven tenths in two steps, the first rounding down: 55 becomes 5 and then 35. A monster
        // with both immunities goes through twice, so 100 becomes 70 and then 49.
        if (hit.apply_race_flag_effect(immunity, {1, 10}, " resists a little.")) hit.damage *= 7;
    }
    resists_with(hit, RES_PLAS);
}

void water(monster_hit& hit) {
    const auto is_named = [&](std::string_view lord) { return str_contains(hit.race->name(), lord); };
    // These monsters are known by name, not by a flag. A race whose name contains one of the
    // entries takes nothing, so renaming a race can end its immunity.
    if (std::ranges::any_of(lords_of_water, is_named)) {
        hit.scale(nullified, " is immune.");
    } else {
        resists_with(hit, RES_WATE);
    }
}

void light(monster_hit& hit) {
    // The doubling comes first and the resistances then cut the doubled value. The death note
    // stays even if a later check replaces the ordinary remark.
    if (hit.apply_race_flag_effect(HURT_LITE, doubled, " cringes from the light!."))
        hit.death_note = " shrivels away in the light!";
    resists_with(hit, BR_LITE, well_resisted);
    resist_element(hit, RES_LITE, IM_LITE, a_third);
    hit.apply_race_flag_effect(HEAL_LITE, healing, " heals up!.");
}

void darkness(monster_hit& hit) {
    resists_with(hit, BR_DARK, well_resisted);
    // Creatures hurt by light are at home in the dark, so the same trait that doubles light damage
    // reduces this.
    resists_with(hit, HURT_LITE, well_resisted);
    resists_with(hit, TROLL, well_resisted);
    resist_element(hit, RES_DARK, IM_DARK, a_third);
    hit.apply_race_flag_effect(HURT_DARK, tripled, " fades!.");
    hit.apply_race_flag_effect(HEAL_DARK, healing, " heals up!.");
}

void shards(monster_hit& hit) { resists_with(hit, BR_SHAR); }

void shard_ball(monster_hit& hit) { hit.apply_race_flag_effect(BR_SHAR, halved, " resists somewhat."); }

void sound_wave(monster_hit& hit) {
    resists_with(hit, BR_SOUN);
    hit.stun = fading_turns(hit, 11, 25);
}

void confusion(monster_hit& hit) {
    resists_with(hit, BR_CONF, well_resisted);
    hit.apply_race_flag_effect(NO_CONF, halved, " resists somewhat.");
    hit.confusion = fading_turns(hit, 11, 25);
}

void force(monster_hit& hit) {
    resists_with(hit, BR_WALL);
    hit.stun = fading_turns(hit, 1, 15);
}

void inertia(monster_hit& hit) {
    // Resisting cuts the damage and also spares the monster the slowing.
    if (resists_with(hit, BR_INER)) return;
    // Here the saving throw only prevents the slowing; the damage stands.
    if (hit.race->is_unique() || hit.saves(hit.damage)) {
        hit.obvious = false;
    } else if (!slow_down(hit)) {
        hit.note = " is already slow.";
    }
}

void chaos(monster_hit& hit) {
    // The traits are looked at one time in three. Otherwise the damage stays whole, nothing is
    // learned, and the polymorph is set even for a demon.
    hit.polymorph = !(one_in(3) && (resists_with(hit, DEMON) || resists_with(hit, BR_CHAO)));
    hit.confusion = fading_turns(hit, 6, 16);
}

void nether(monster_hit& hit) {
    // The first match wins, so an evil monster that nether heals is not also halved.
    if (!hit.apply_race_flag_effect(HEAL_NETH, healing, " heals up!") &&
        !hit.apply_race_flag_effect(EVIL, halved, " resists a little.")) {
        resists_with(hit, RES_NETH);
    }
    // Checked last, so it sets the result to 0 whatever came before, healing included.
    immune_with(hit, UNDEAD);
}

void disenchantment(monster_hit& hit) {
    resists_with(hit, BR_DISE);
    resists_with(hit, RES_DISE);
}

void nexus(monster_hit& hit) {
    resists_with(hit, BR_NEXU);
    resists_with(hit, RES_NEXU);
}

void time_warp(monster_hit& hit) { resists_with(hit, BR_TIME); }

/// Whether a monster that resists teleportation keeps its footing against gravity.
bool stands_firm(monster_hit& hit) {
    if (!hit.reveals(RES_TELE)) return false;
    // A unique monster with RES_TELE stands firm whatever the roll says; the roll changes its
    // remark. Another monster must roll below its level.
    const bool unique = hit.race->is_unique();
    hit.note = unique ? " is unaffected!" : " resists.";
    if (randint(100) < hit.race->level) {
        hit.note = " resists!";
        return true;
    }
    hit.seen = false;
    return unique;
}

void gravity(monster_hit& hit) {
    if (!stands_firm(hit)) {
        // A breather of gravity that gets this far takes reduced damage and leaves before the
        // teleport, stun and slowing.
        if (resists_with(hit, BR_GRAV)) return;
        hit.teleport = 10;
    }
    // Rolled before the save and used only if that fails. At player level 30 it is 6 dice with as
    // many sides as the damage, plus 1.
    const int stun = dice{player.level / 10 + 3, hit.damage}.roll() + 1;
    // shrug_off changes the remark and the obvious flag alone, so the damage and a teleport set
    // above remain.
    if (hit.race->is_unique() || hit.saves_easily(hit.damage)) return hit.shrug_off();
    hit.stun = stun;
    if (!slow_down(hit)) hit.note = " is already slow.";
}

void stone_to_mud(monster_hit& hit) {
    // The empty change multiplies by 1, so rock creatures take the full damage; others take none
    // and the player gets no hint.
    if (hit.apply_race_flag_effect(HURT_ROCK, {}, " crumbles.")) {
        hit.death_note = " dissolves!";
    } else {
        hit.damage = 0;
        hit.obvious = false;
    }
}

// The one in three roll is made only for monsters without the poison immunity, which also cuts
// their damage.
void radiation(monster_hit& hit) { hit.polymorph = !resists_with(hit, IM_POIS) && one_in(3); }

void holy_fire(monster_hit& hit) {
    // Evil is tested first, and good only if that fails. Monsters that are neither fall through to
    // the ordinary resistance.
    if (hit.apply_race_flag_effect(EVIL, doubled, " is hit hard.") || immune_with(hit, GOOD)) return;
    hit.scale(resisted, " resists.");
}

void hellfire(monster_hit& hit) {
    for (const race_flag side : {EVIL, GOOD}) hit.apply_race_flag_effect(side, doubled, " is hit hard.");
    // Runs after the doubling and wins over it: an evil demon goes from 100 to 200 and then to 0.
    for (const race_flag kin : {DEMON, DEVIL, DRAGON}) immune_with(hit, kin);
}

void disintegration(monster_hit& hit) {
    if (hit.apply_race_flag_effect(HURT_ROCK, doubled, " disintegrates!.")) {
        hit.death_note = " evaporates!";
    } else if (hit.race->is_unique()) {
        const int will = random_below(hit.race->level + 10);
        // Against a level 30 player the second roll is at most 29, so a unique monster of level
        // 40, which rolls 0 to 49, surely resists with 30 or more.
        if (will > random_below(player.level)) hit.scale({1, 8}, " resists.");
    }
}

void telekinesis(monster_hit& hit) { hit.teleport = 7; }

bool is_lifeless(const monster_hit& hit) { return hit.race->has_any({UNDEAD, NONLIVING}); }

void drain_life(monster_hit& hit) {
    const bool is_construct = is_one_of(hit.race->default_char, 'E', 'g', 'v');
    // Monsters without life to drain, including those drawn as E, g or v, take nothing. The rest
    // keep the full damage.
    if (!is_lifeless(hit) && !hit.race->has(DEMON) && !is_construct) return;
    hit.damage = 0;
    hit.shrug_off();
}

bool fails_against_death(const monster_hit& hit, int power) {
    // A unique monster escapes outright except one time in 888, and even then the ordinary contest
    // follows.
    if (hit.race->is_unique() && !one_in(888)) return false;
    const int force_of_ray = randint(power + randint(10));
    // Whatever the levels, one ray in a hundred that gets this far still kills.
    return force_of_ray >= hit.race->level + randint(20) || one_in(100);
}

void death(monster_hit& hit) {
    // The damage field carries the ray's strength. Taking it leaves 0 behind, so both early
    // returns do no harm.
    const int power = hit.take_power();
    if (is_lifeless(hit)) return hit.shrug_off(" is unaffected.");
    if (!fails_against_death(hit, power)) return hit.shrug_off(" resists!");
    // A player of level 30 deals 6000.
    hit.damage = player.level * 200;
}

void dispel_all(monster_hit& hit) {
    hit.note = " shudders.";
    hit.death_note = " dissolves!";
}

// The kind is a template argument so that each version is a plain function that fits into the
// table.
template <race_flag Kind>
void dispel(monster_hit& hit) {
    // Monsters of another kind are marked as passed by; their damage field is left as it was.
    hit.applies = hit.reveals(Kind);
    dispel_all(hit);
}

void dispel_living(monster_hit& hit) {
    hit.applies = !is_lifeless(hit);
    dispel_all(hit);
}

// A new effect needs a line here as well as its function; several effects may share one, as
// pure_damage shows.
constexpr monster_rule rules[] = {
    {effect_type::lightning, lightning},
    {effect_type::poison, poison},
    {effect_type::acid, acid},
    {effect_type::cold, cold},
    {effect_type::fire, fire},
    {effect_type::magic_missile, pure_damage},
    {effect_type::arrow, pure_damage},
    {effect_type::plasma, plasma},
    {effect_type::water, water},
    {effect_type::light, light},
    {effect_type::darkness, darkness},
    {effect_type::weak_light, wither_in_light},
    {effect_type::shards, shards},
    {effect_type::sound, sound_wave},
    {effect_type::confusion, confusion},
    {effect_type::force, force},
    {effect_type::inertia, inertia},
    {effect_type::mana, pure_damage},
    {effect_type::meteor, pure_damage},
    {effect_type::ice, ice},
    {effect_type::chaos, chaos},
    {effect_type::nether, nether},
    {effect_type::disenchantment, disenchantment},
    {effect_type::nexus, nexus},
    {effect_type::time, time_warp},
    {effect_type::gravity, gravity},
    {effect_type::stone_to_mud, stone_to_mud},
    {effect_type::drain_life, drain_life},
    {effect_type::dispel_undead, dispel<UNDEAD>},
    {effect_type::dispel_evil, dispel<EVIL>},
    {effect_type::dispel_all, dispel_all},
    {effect_type::dispel_demons, dispel<DEMON>},
    {effect_type::dispel_living, dispel_living},
    {effect_type::shard_ball, shard_ball},
    {effect_type::radiation, radiation},
    {effect_type::death, death},
    {effect_type::holy_fire, holy_fire},
    {effect_type::hellfire, hellfire},
    {effect_type::disintegration, disintegration},
    {effect_type::telekinesis, telekinesis},
    {effect_type::dispel_good, dispel<GOOD>},
    {effect_type::dispel_fallen, dispel<FALLEN_ANGEL>},
    {effect_type::crumbling_storm, crumbling_storm},
    {effect_type::dispel_devils, dispel<DEVIL>},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const monster_rule> elemental_monster_rules() { return rules; }

}  // namespace duskmoor
