/*
 * Handles the effects that alter a monster's mind, state, place or loyalty, and the psychic
 * attacks that can rebound on the player. mental_monster_rules hands out the table that links
 * effect types to these functions. Many of them take the damage field as a power and zero it, then
 * either shrug the effect off or store a duration or distance in the hit. Speed, hit points,
 * breeding and allegiance are changed on the monster at once. Psychic attacks first apply
 * resistance, then roll for a backlash that can send the damage to the player instead.
 */
#include "magic/projection/monster_hit.h"

#include <algorithm>
#include <array>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/player_damage.h"
#include "monsters/creation.h"
#include "monsters/naming.h"
#include "monsters/race_choice.h"
#include "player/tables/stat_tables.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

using enum race_flag;

constexpr int fastest_hasted_speed = 150;
constexpr int magic_sleep_turns = 500;

bool speed_up(monster_hit& hit) {
    // Tested before the step is added, so a speed of 149 still rises to 159.
    if (hit.target->speed >= fastest_hasted_speed) return false;
    hit.target->speed += 10;
    return true;
}

/// How long a fright or a confusion of this power lasts.
int turns_of(int power) { return dice{3, power / 2}.roll() + 1; }

void clone_monster(monster_hit& hit) {
    hit.damage = 0;
    // The copy of a monster on the player's side stays friendly two times in three; a hostile
    // monster's copy is not made an ally.
    const bool friendly = monster_sides_with_player(*hit.target) && !one_in(3);
    // Healing and haste reach the original even if breed_monster fails; just the remark depends on
    // its success.
    hit.target->hp = hit.target->max_hp;
    speed_up(hit);
    if (breed_monster(*hit.target, {.ally = friendly, .clone = true})) hit.note = " spawns!";
}

void polymorph(monster_hit& hit) {
    // take_power reads the strength and zeroes the damage in one step, so a monster that shrugs
    // this off is unhurt too.
    const int power = hit.take_power();
    if (hit.race->is_unique() || hit.saves_easily(power)) return hit.shrug_off();
    hit.polymorph = true;
}

// Negative damage heals: a hit of 30 becomes -30.
void heal(monster_hit& hit) { hit.scale({-1}, " looks healthier."); }

void haste(monster_hit& hit) {
    hit.damage = 0;
    if (!speed_up(hit)) return hit.shrug_off(" is unaffected");
    hit.note = " starts moving faster.";
}

void slow(monster_hit& hit) {
    const int power = hit.take_power();
    if (hit.race->is_unique() || hit.saves_easily(power)) return hit.shrug_off();
    if (!slow_down(hit)) hit.shrug_off(" is unaffected");
}

void confuse(monster_hit& hit) {
    const int power = hit.take_power();
    // Rolled before the save. A power of 40 gives 3 dice of 20 sides plus 1, so 4 to 61 turns.
    const int turns = turns_of(power);
    // The flag is tested first, so a watching player learns of it even when the monster is also
    // unique.
    if (hit.reveals(NO_CONF) || hit.race->is_unique() || hit.saves(power)) return hit.shrug_off();
    hit.confusion = turns;
}

void put_to_sleep(monster_hit& hit) {
    const int power = hit.take_power();
    if (hit.reveals(NO_SLEEP) || hit.race->is_unique() || hit.saves_easily(power)) return hit.shrug_off();
    hit.note = " falls asleep!";
    hit.sleep = magic_sleep_turns;
}

void stasis(monster_hit& hit) {
    const int power = hit.take_power();
    // Unlike sleep, this does not ask about NO_SLEEP, so monsters that cannot be put to sleep can
    // still be suspended for the same 500 turns.
    if (hit.race->is_unique() || hit.saves_easily(power)) return hit.shrug_off();
    hit.note = " is suspended!";
    hit.sleep = magic_sleep_turns;
}

void stun(monster_hit& hit) {
    const int power = hit.take_power();
    const int turns = dice{player.level / 10 + 3, power}.roll() + 1;
    if (hit.race->is_unique() || hit.saves(power)) return hit.shrug_off();
    hit.stun = turns;
}

void scare(monster_hit& hit) {
    const int power = hit.take_power();
    // has_any teaches the player nothing, in contrast to reveals.
    if (hit.race->has_any({UNIQUE, NO_FEAR}) || hit.saves(power)) return hit.shrug_off();
    hit.fear = turns_of(power);
}

template <race_flag Kind>
void turn(monster_hit& hit) {
    hit.applies = hit.reveals(Kind);
    // Leaves before the power is taken; a monster of another kind is passed by through the applies
    // flag.
    if (!hit.applies) return;
    const int power = hit.take_power();
    const int turns = turns_of(power);
    if (hit.saves(power)) return hit.shrug_off();
    hit.fear = turns;
}

void teleport_away(monster_hit& hit) {
    const int distance = hit.take_power();
    // A unique monster with RES_TELE stays for certain, another if it rolls below its level. The
    // trait is revealed only when it has held the monster in place.
    if (hit.race->has(RES_TELE) && (hit.race->is_unique() || randint(100) < hit.race->level)) {
        hit.reveals(RES_TELE);
        return hit.shrug_off(hit.race->is_unique() ? " is unaffected!" : " resists!");
    }
    hit.teleport = distance;
}

template <race_flag Kind>
void banish(monster_hit& hit) {
    // Uses has instead of reveals, because the kind is to be learned only once the monster is
    // really sent away.
    hit.applies = hit.race->has(Kind);
    if (!hit.applies) return;
    teleport_away(hit);
    // A monster that resisted still has a teleport distance of 0, so its kind stays unknown.
    if (hit.teleport > 0) hit.reveals(Kind);
}

void win_over(monster_hit& hit, monster_allegiance side, std::string_view note) {
    // Winning the saving throw is not enough for the player: one who aggravates monsters, or a
    // guardian as target, leaves the allegiance as it was.
    if (player.has(object_flag::AGGRAVATE) || hit.race->is_guardian()) {
        hit.note = " hates you too much!";
    } else {
        hit.note = note;
        set_monster_allegiance(*hit.target, side);
    }
}

void charm(monster_hit& hit) {
    // Charisma shifts the power, so the same spell works better for a player with a higher table
    // value.
    const int power = hit.take_power() + recovery_table.of(stat_id::charisma) - 1;
    // The hook is optional; when one is set, races it turns down cannot be charmed.
    if (race_filter_hook && !race_filter_hook(hit.target->race)) return hit.shrug_off();
    if (hit.reveals(NO_CONF) || hit.race->is_unique() ||
        5 + randint(std::max(1, power - 10)) < hit.race->level)
        return hit.shrug_off();
    win_over(hit, monster_allegiance::ally, " suddenly seems friendly!");
}

void enthral_undead(monster_hit& hit) {
    const int power = hit.take_power();
    if (hit.race->is_unique() || !hit.race->has(UNDEAD) || hit.saves(power)) return hit.shrug_off();
    win_over(hit, monster_allegiance::ally, " is in your thrall!");
}

void tame_animal(monster_hit& hit) {
    const int power = hit.take_power();
    if (hit.reveals(NO_CONF) || hit.race->is_unique() || !hit.race->has(ANIMAL) || hit.saves(power))
        return hit.shrug_off();
    win_over(hit, monster_allegiance::tamed, " is tamed!");
}

// Asks nothing about guardians, unlike win_over, so callers must rule them out first, as dominate
// and goddess_glow do.
void enthral(monster_hit& hit) {
    hit.note = " is in your thrall!";
    set_monster_allegiance(*hit.target, monster_allegiance::ally);
}

/// Completes "the imp's" and "its".
std::string_view possessive_ending(const monster_hit& hit) { return hit.seen ? "'s" : "s"; }

enum class backlash { none, resisted, suffered };

/// The minds of strong demons and undead may turn an attack back on the player.
backlash roll_backlash(monster_hit& hit) {
    // The monster must be above half the player's level: at level 40, one of level 20 cannot
    // strike back, while one of level 21 does so half the time.
    if (!hit.race->has_any({UNDEAD, DEMON}) || player.level / 2 >= hit.race->level || !one_in(2))
        return backlash::none;
    message_show_formatted("%^s%s corrupted mind backlashes your attack!", hit.name, possessive_ending(hit));
    // Drops the remark left by the resistance check, since the backlash message has told the
    // story.
    hit.note = {};
    return player_saves() ? backlash::resisted : backlash::suffered;
}

void hurt_player_instead(monster_hit& hit) {
    // Taking the power zeroes the hit, so the damage lands on the player and not on the monster as
    // well.
    damage_player(hit.take_power(), compose_monster_name(*hit.target, name_as_killer));
}

void frighten_player(monster_hit& hit, int turns) {
    if (hit.race->has(NO_FEAR)) {
        hit.note = " is unaffected.";
    } else {
        extend_timed(timed::terrified, turns);
    }
}

void resist_psychic_attack(monster_hit& hit) {
    if (hit.apply_race_flag_effect(EMPTY_MIND, {0}, " is immune!.")) return;
    // Weak or odd minds resist without a roll. Others do so if randint(3 * damage) is below their
    // level, so strong blasts are harder to resist.
    if (hit.race->has_any({STUPID, WEIRD_MIND, ANIMAL}) || randint(3 * hit.damage) < hit.race->level)
        hit.scale({1, 3}, " resists.");
}

void suffer_psi_blast(monster_hit& hit) {
    // Kept in a variable because hurt_player_instead empties the hit, and the afflictions below
    // scale with the amount.
    const int damage = hit.damage;
    hurt_player_instead(hit);
    if (!one_in(4)) return;
    switch (random_below(4)) {
        case 0: extend_timed(timed::confused, 3 + randint(damage)); break;
        case 1: extend_timed(timed::stunned, randint(damage)); break;
        case 2: frighten_player(hit, 3 + randint(damage)); break;
        default:
            // Free action protects from this last outcome; the damage has been dealt all the same.
            if (!player.has(object_flag::FREE_ACT)) extend_timed(timed::paralyzed, randint(damage));
    }
}

void psi_blast(monster_hit& hit) {
    hit.death_note = " collapses, a mindless husk.";
    resist_psychic_attack(hit);
    // A backlash that the player resists falls through, and the monster suffers the blast as
    // usual.
    if (roll_backlash(hit) == backlash::suffered) return suffer_psi_blast(hit);
    // The first test keeps randint from getting 0 after an immune mind has cancelled the damage.
    if (hit.damage < 1 || !one_in(4)) return;
    constexpr std::array afflictions{&monster_hit::confusion, &monster_hit::stun, &monster_hit::fear,
                                     &monster_hit::sleep};
    // Picks one of four fields through a pointer to member, so a single line sets whichever
    // duration was drawn.
    const auto affliction = random_element(afflictions);
    hit.*affliction = 3 + randint(hit.damage);
}

// Sets the value as given; callers keep it between 0 and the maximum.
void set_mana(int mana) {
    player.mana = mana;
    request(REDRAW_MANA, WINDOW_CHARACTER);
}

void psychic_drain(monster_hit& hit) {
    hit.death_note = " collapses, a mindless husk.";
    resist_psychic_attack(hit);
    const backlash outcome = roll_backlash(hit);
    if (outcome == backlash::resisted) {
        // Here a resisted backlash ends the attack with no harm to either side, unlike in
        // psi_blast.
        hit.damage = 0;
    } else if (outcome == backlash::suffered) {
        message_show("Your psychic energy is drained!");
        // Must precede hurt_player_instead, which zeroes the damage used for the dice. With 20
        // damage the loss is 5 to 100 halved, so 2 to 50 mana.
        set_mana(std::max(player.mana - dice{5, hit.damage}.roll() / 2, 0));
        hurt_player_instead(hit);
    } else if (hit.damage > 0) {
        message_show_formatted("You convert %s%s pain into psychic energy!", hit.name,
                               possessive_ending(hit));
        // Gains are a quarter of the roll, half the rate of the loss: 20 damage gives 1 to 25
        // mana, up to the maximum.
        set_mana(std::min(player.mana + dice{5, hit.damage}.roll() / 4, player.max_mana));
    }
}

void fail_to_dominate(monster_hit& hit) {
    const backlash outcome = roll_backlash(hit);
    if (outcome == backlash::none) return hit.shrug_off();
    if (outcome == backlash::resisted) return;
    switch (random_below(4)) {
        case 0: extend_timed(timed::stunned, hit.damage / 2); break;
        case 1: extend_timed(timed::confused, hit.damage / 2); break;
        // Covers two of the four outcomes, so fear is twice as likely as stun or confusion.
        default: frighten_player(hit, hit.damage);
    }
}

void dominate(monster_hit& hit) {
    // Monsters already on the player's side are left alone, with an empty remark.
    if (monster_sides_with_player(*hit.target)) return hit.shrug_off({});
    if (hit.race->has_any({UNIQUE, NO_CONF}) || hit.saves_easily(hit.damage)) return fail_to_dominate(hit);
    if (hit.race->is_guardian()) {
        hit.note = " hates you too much!";
        return;
    }
    // Full control needs a power of at least 30 and then a roll below it. Otherwise a power of 60
    // leaves 30 turns of stun or confusion, or fear of 60.
    if (hit.damage > 29 && randint(100) < hit.damage) return enthral(hit);
    switch (random_below(4)) {
        case 0: hit.stun = hit.damage / 2; break;
        case 1: hit.confusion = hit.damage / 2; break;
        default: hit.fear = hit.damage;
    }
}

void goddess_glow(monster_hit& hit) {
    // Saved before wither_in_light, which zeroes the damage of monsters that light does not hurt;
    // the sway below still needs the original strength.
    const int power = hit.damage;
    // Rolls anew on each call, so the thrall and the afflictions have separate chances.
    const auto takes_hold = [power] { return randint(100) < power; };
    wither_in_light(hit);
    if (monster_sides_with_player(*hit.target)) return;

    const bool can_be_swayed = !hit.race->has_any({UNIQUE, NO_CONF}) && randint(power) >= hit.race->level;
    if (can_be_swayed && !hit.race->is_guardian() && takes_hold()) return enthral(hit);
    // Tried in this order until one takes hold, so at most one is set and stun has the first
    // chance. If all three rolls fail, the monster just keeps the light damage.
    for (int* const affliction : {&hit.stun, &hit.confusion, &hit.fear}) {
        if (!takes_hold()) continue;
        *affliction = power;
        return;
    }
}

constexpr monster_rule rules[] = {
    {effect_type::clone, clone_monster},
    {effect_type::polymorph, polymorph},
    {effect_type::heal, heal},
    {effect_type::haste, haste},
    {effect_type::slow, slow},
    {effect_type::confuse, confuse},
    {effect_type::sleep, put_to_sleep},
    {effect_type::teleport_undead, banish<UNDEAD>},
    {effect_type::teleport_evil, banish<EVIL>},
    {effect_type::teleport_away, teleport_away},
    {effect_type::turn_undead, turn<UNDEAD>},
    {effect_type::turn_evil, turn<EVIL>},
    {effect_type::scare, scare},
    {effect_type::stasis, stasis},
    {effect_type::stun, stun},
    {effect_type::charm, charm},
    {effect_type::enthral_undead, enthral_undead},
    {effect_type::tame_animal, tame_animal},
    {effect_type::psi_blast, psi_blast},
    {effect_type::psychic_drain, psychic_drain},
    {effect_type::domination, dominate},
    {effect_type::goddess_glow, goddess_glow},
};

}  // namespace

// The span refers to a static table, so callers may keep it.
std::span<const monster_rule> mental_monster_rules() { return rules; }

}  // namespace duskmoor
