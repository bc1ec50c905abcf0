/*
 * Rolls the hits, critical hits and weapon multipliers of the player's attacks, reading level and
 * to-hit bonus from the shared player state. A hit is settled by luck first, and by skill against
 * armour only when luck stays out of it. Critical hits then turn a damage figure into a larger one
 * through a table of grades, while slays and brands yield a separate multiplier in hundredths. Two
 * of these functions do more than compute: critical hits show a message, and the multiplier
 * teaches the player traits of the victim.
 */
#include "commands/combat_rolls.h"

#include <span>

#include "base/messages.h"
#include "base/random/chance.h"
#include "commands/monster_reactions.h"
#include "monsters/monster.h"
#include "objects/knowledge.h"
#include "player/player.h"

namespace duskmoor {
namespace {

using enum object_flag;

// Rows of a grade table must run from the highest least_force to the lowest, because graded_damage
// stops at the first one that the force reaches. The closing row at 0 catches the weakest
// criticals.
struct critical_grade {
    int least_force;
    std::string_view message;
    int halves;  ///< The damage is multiplied by half of this.
    int bonus;
};

constexpr critical_grade melee_grades[] = {
    {1300, "It was a *SUPERB* hit!", 7, 25}, {900, "It was a *GREAT* hit!", 6, 20},
    {700, "It was a superb hit!", 6, 15},    {400, "It was a great hit!", 4, 10},
    {0, "It was a good hit!", 4, 5},
};

constexpr critical_grade missile_grades[] = {
    {1000, "It was a superb hit!", 6, 15},
    {500, "It was a great hit!", 4, 10},
    {0, "It was a good hit!", 4, 5},
};

constexpr int critical_scale = 5000;

// With the melee grades, a force of 750 passes over 1300 and 900 and stops at 700, so 20 damage
// becomes 20 * 6 / 2 + 15 = 75.
int graded_damage(std::span<const critical_grade> grades, int force, int damage) {
    for (const critical_grade& grade : grades) {
        if (force < grade.least_force) continue;
        message_show(grade.message);
        return damage * grade.halves / 2 + grade.bonus;
    }
    return damage;
}

/// A brand, and the traits that show when it meets a monster that is proof against its element.
struct brand_row {
    object_flag brand;
    race_flag immunity;
    race_flag resistance;
};

constexpr brand_row brands[] = {
    {BRAND_FIRE, race_flag::IM_FIRE, race_flag::RES_FIRE},
    {BRAND_COLD, race_flag::IM_COLD, race_flag::RES_COLD},
    {BRAND_POIS, race_flag::IM_POIS, race_flag::RES_POIS},
    {BRAND_ELEC, race_flag::IM_ELEC, race_flag::RES_ELEC},
    {BRAND_ACID, race_flag::IM_ACID, race_flag::RES_ACID},
};

constexpr int brand_multiplier = 300;

struct slay_rule {
    object_flag power;
    race_flag prey;
    int multiplier;
};

constexpr slay_rule animal_slay{SLAY_ANIMAL, race_flag::ANIMAL, 200};

/// The last one that matches wins.
constexpr slay_rule greater_slays[] = {
    {SLAY_EVIL, race_flag::EVIL, 300},          {SLAY_UNDEAD, race_flag::UNDEAD, 300},
    {SLAY_DRAGON, race_flag::DRAGON, 300},      {SLAY_GIANT, race_flag::GIANT, 300},
    {SLAY_ANGEL, race_flag::FALLEN_ANGEL, 300}, {SLAY_DEMON, race_flag::DEMON, 300},
    {KILL_DRAGON, race_flag::DRAGON, 500},      {KILL_ANGEL, race_flag::FALLEN_ANGEL, 500},
    {BRAND_FIRE, race_flag::HURT_FIRE, 900},    {BRAND_COLD, race_flag::HURT_COLD, 900},
};

/// These add to the multiplier instead of replacing it.
constexpr slay_rule healing_brands[] = {
    {BRAND_FIRE, race_flag::HEAL_FIRE, -400},
    {BRAND_COLD, race_flag::HEAL_COLD, -400},
};

bool is_forged_against(const object& weapon, const monster_race& race) {
    return (weapon.is(artefact_id::ascalon) && race.has(race_flag::DRAGON)) ||
           (weapon.is(artefact_id::great_expulsion) && race.has(race_flag::FALLEN_ANGEL));
}

}  // namespace

// Of the hundred equally likely rolls, 0 to 4 hit and 5 to 9 miss whatever the skill or armour.
attack_luck roll_attack_luck() {
    const int roll = random_below(100);
    if (roll < 5) return attack_luck::sure_hit;
    return roll < 10 ? attack_luck::sure_miss : attack_luck::none;
}

bool attack_hit_roll(int chance, int armour_class, bool visible) {
    const attack_luck luck = roll_attack_luck();
    if (luck != attack_luck::none) return luck == attack_luck::sure_hit;
    // Without skill only luck can hit, and random_below is spared a bound of zero or less.
    if (chance <= 0) return false;
    // An unseen target halves the range of the roll, rounded up so that a chance of 1 still leaves
    // a bound of 1. Against armour 60 the roll must reach 45: a chance of 80 manages that with 35
    // rolls of 80 when the target is visible, but rolls 0 to 39 and cannot when it is not.
    return random_below(visible ? chance : (chance + 1) / 2) >= 3 * armour_class / 4;
}

int melee_critical_hit(int weight, int plus, int damage) {
    // Weight, level and to-hit all widen the odds: weight 150, level 20 and a total bonus of 10
    // give 150 + 60 + 50 = 260 out of 5000, about one blow in twenty.
    if (randint(critical_scale) > weight + 3 * player.level + 5 * (player.to_h + plus)) return damage;
    return graded_damage(melee_grades, weight + randint(650), damage);
}

int missile_critical_hit(int weight, int plus, int damage) {
    if (randint(critical_scale) > weight + 2 * player.level + 4 * (player.to_h + plus)) return damage;
    return graded_damage(missile_grades, weight + randint(500), damage);
}

int weapon_damage_multiplier(const object& weapon, const monster& victim) {
    if (!is_melee_weapon(weapon.tval) && !is_ammunition(weapon.tval)) return plain_multiplier;

    const object_flags powers = object_flag_words(weapon);
    // The weapon's power is tested first, so a trait that this weapon has no use for is not
    // revealed to the player.
    const auto applies = [&](const slay_rule& rule) {
        return powers.has(rule.power) && monster_reveals(victim, rule.prey);
    };

    // Each later stage may overwrite this value, so the order of the stages decides the result. A
    // fire brand lifts an animal slayer's 200 to 300, and prey hurt by fire then makes it 900.
    int multiplier = applies(animal_slay) ? animal_slay.multiplier : plain_multiplier;
    for (const brand_row& row : brands) {
        if (!powers.has(row.brand)) continue;
        // The player learns of an immunity, but it does not blunt the brand.
        monster_reveals(victim, row.immunity);
        monster_reveals(victim, row.resistance);
        multiplier = brand_multiplier;
    }
    // There is no early exit: the KILL rows must come after the SLAY rows to override them, and a
    // match that is later overwritten has still revealed its trait.
    for (const slay_rule& rule : greater_slays) {
        if (applies(rule)) multiplier = rule.multiplier;
    }
    // Applied after the replacing rules, or they would wipe the penalty out: a fire brand's 300
    // becomes -100 against a monster healed by fire.
    for (const slay_rule& rule : healing_brands) {
        if (applies(rule)) multiplier += rule.multiplier;
    }
    // The tripling comes last and so covers whatever the rules produced, negative values included.
    // It reads the race directly, without monster_reveals, so this match teaches the player
    // nothing here.
    return is_forged_against(weapon, race_of(victim)) ? 3 * multiplier : multiplier;
}

}  // namespace duskmoor
