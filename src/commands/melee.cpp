/*
 * Carries out one blow against the monster on a grid. The blow struct is filled before the swing
 * and passed through every stage: the hit roll, the waking of the weapon's powers, the damage or
 * healing, then touch and chaos effects. Each stage leaves flags and the victim's handle for the
 * next, so the order matters. The victim may die or be replaced on the way, which is why its
 * handle is tested again before later steps. Natural attacks, the report of flight and the quake
 * come last.
 */
#include "commands/melee.h"

#include <algorithm>
#include <string>

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/text/strings.h"
#include "commands/body_attacks.h"
#include "commands/combat_rolls.h"
#include "commands/martial_arts.h"
#include "commands/monster_reactions.h"
#include "magic/effects/recovery.h"
#include "magic/effects/upheaval.h"
#include "magic/teleport.h"
#include "monsters/creation.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "objects/inventory.h"
#include "objects/knowledge.h"
#include "player/bonuses.h"
#include "player/monster_damage.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int most_life_drained = 100;
constexpr int chaos_teleport_distance = 50;
constexpr int quake_radius = 10;

/// How a Rogue has caught the victim.
enum class sneak_attack { none, asleep, fleeing };

/// One blow, from the swing to its last consequence.
struct blow {
    monster_handle victim;
    std::string name;
    sneak_attack sneak = sneak_attack::none;
    bool chaotic = false;
    bool vorpal = false;
    int life_to_drain = 0;  ///< The victim's hit points before the blow, if the weapon drinks them.
    // Measured in units of plain_multiplier, which leaves damage unchanged. Only an armed blow
    // alters it, so an unarmed one never heals.
    int multiplier = plain_multiplier;
    bool quake = false;
    bool frightened = false;
    bool sent_away = false;

    bool heals() const { return multiplier <= 0; }
};

sneak_attack sneak_attack_on(const monster& victim) {
    if (!player.is(class_id::rogue) || !victim.visible) return sneak_attack::none;
    // Sleep is tested first, so a victim both asleep and afraid counts as asleep.
    if (victim.sleep > 0) return sneak_attack::asleep;
    return victim.fear > 0 ? sneak_attack::fleeing : sneak_attack::none;
}

/// Whether friendship or fear stays the player's hand, which is then told.
bool holds_back(const blow& swing) {
    if (player_recognises_friend(*swing.victim)) {
        if (!wields_black_blade()) {
            message_show_formatted("You stop to avoid hitting %s.", swing.name);
            return true;
        }
        // The blade overrides friendship only; terror can still stop the blow below.
        message_show_formatted("Your black blade greedily attacks %s!", swing.name);
    }
    if (!player.is(timed::terrified)) return false;

    if (swing.victim->visible) {
        message_show_formatted("You are too afraid to attack %s!", swing.name);
    } else {
        message_show("There is something scary in your way!");
    }
    return true;
}

void announce_hit(const blow& swing) {
    sound_request(sound::hit);
    const std::string& race_name = race_of(*swing.victim).name();
    if (swing.sneak == sneak_attack::asleep) {
        message_show_formatted("You cruelly stab the helpless, sleeping %s!", race_name);
    } else if (swing.sneak == sneak_attack::fleeing) {
        message_show_formatted("You backstab the fleeing %s!", race_name);
    } else if (!mystic_fights_unarmed()) {
        message_show_formatted("You hit %s.", swing.name);
    }
}

bool weapon_is_keenest() { return wielded_weapon().is(artefact_id::ninth_bolgia); }

/// Decides which of the weapon's powers wake for this blow.
void rouse_weapon(blow& swing) {
    const object_flags powers = object_flag_words(wielded_weapon());
    swing.chaotic = powers.has(object_flag::CHAOTIC) && one_in(2);
    // A vampiric weapon always drains. One that is only chaotic wakes half the time and then
    // drains in 2 cases of 5: 1 blow in 5 drains, 3 in 10 stay chaotic and half do neither.
    // Draining replaces chaos even when the victim has no life to give.
    if (powers.has(object_flag::VAMPIRIC) || (swing.chaotic && odds{2, 5}.come_up())) {
        swing.chaotic = false;
        const bool has_life = !race_of(*swing.victim).has_any({race_flag::UNDEAD, race_flag::NONLIVING});
        swing.life_to_drain = has_life ? swing.victim->hp : 0;
    }
    swing.vorpal = powers.has(object_flag::VORPAL) && one_in(weapon_is_keenest() ? 3 : 6);
}

int vorpal_cut(const blow& swing, int damage) {
    message_show_formatted("Your weapon cuts deep into %s!", swing.name);
    // At least double. Each further step has 1 chance in 4, or 1 in 2 for the keenest weapon, so
    // 20 damage with one extra step becomes 60.
    int times = 2;
    while (one_in(weapon_is_keenest() ? 2 : 4)) ++times;
    return damage * times;
}

int weapon_damage(blow& swing) {
    swing.multiplier = weapon_damage_multiplier(wielded_weapon(), *swing.victim);
    // Multiplying before dividing keeps the fraction of a multiplier that is not a whole number of
    // plain units.
    int damage = wielded_weapon().damage().roll() * swing.multiplier / plain_multiplier;
    // Three times the damage below level 40, four times from there to level 79.
    if (swing.sneak == sneak_attack::asleep) damage *= player.level / 40 + 3;
    if (swing.sneak == sneak_attack::fleeing) damage = damage * 3 / 2;

    // Judged on the damage before criticals, the vorpal cut and the to-damage bonus.
    swing.quake =
        (player.has(object_flag::IMPACT) && (damage > 50 || one_in(7))) || (swing.chaotic && one_in(250));
    // A quake uses up the chaos, so no chaotic effect follows this blow.
    if (swing.quake) swing.chaotic = false;

    damage = melee_critical_hit(wielded_weapon().wgt, wielded_weapon().to_h, damage);
    if (swing.vorpal) damage = vorpal_cut(swing, damage);
    // Added after the multiplications, so it is not multiplied itself: 20 cut twice as deep with a
    // bonus of 5 gives 45, not 50.
    return damage + wielded_weapon().to_d;
}

/// The damage with every bonus: never below 0, or for a healing blow never above.
int roll_damage(blow& swing) {
    // What a bare-handed blow does when the player is not fighting as a Mystic.
    int damage = 1;
    if (mystic_fights_unarmed()) {
        damage = martial_arts_damage(*swing.victim, swing.name);
    } else if (!wielded_weapon().empty()) {
        damage = weapon_damage(swing);
    }
    // The player's own bonus is left out of a healing blow, where it would lessen the healing.
    return swing.heals() ? std::min(damage, 0) : std::max(damage + player.to_d, 0);
}

void heal_victim(const blow& swing, int damage) {
    monster& victim = *swing.victim;
    if (options.debug_mode) message_show_formatted("You heal %d (hp: %d) hitpoints.", damage, victim.hp);
    message_show_formatted("The %s heals up!", swing.name);
    // Damage is 0 or less here, so subtracting it heals: 30 hit points and -12 give 42, cut to 40
    // if that is the maximum.
    victim.hp = std::min(victim.hp - damage, victim.max_hp);
    request(REDRAW_HEALTH);
    monster_aura_strikes_back(victim);
}

void drain_life(const blow& swing) {
    // A dead victim counts as having 0 left, so overkill adds nothing: 50 damage to a victim with
    // 30 hit points drains 30.
    const int life_lost = swing.life_to_drain - (swing.victim ? swing.victim->hp : 0);
    if (swing.life_to_drain == 0 || life_lost <= 0 || player_is_dead) return;

    // Losing 60 hit points rolls four dice of 10 sides, so 4 to 40 are healed; the cap applies to
    // each blow.
    const int healing = std::min(dice{4, life_lost / 6}.roll(), most_life_drained);
    if (options.debug_xtra) message_show_formatted("Draining left: %d", most_life_drained);
    message_show_formatted("Your weapon drained life from %s!", swing.name);
    change_hit_points_with_message(healing);
}

void wound_victim(blow& swing, int damage) {
    if (options.debug_mode) message_show_formatted("You do %d (hp: %d) damage.", damage, swing.victim->hp);
    swing.frightened = damage_monster(*swing.victim, damage).frightened;
    // The damage may have killed the victim, and only a survivor can be angered or strike back.
    if (swing.victim) {
        anger_monster(*swing.victim, capitalised(swing.name));
        monster_aura_strikes_back(*swing.victim);
    }
    // Comes after the aura, so a player whom the aura kills is not healed.
    drain_life(swing);
}

void confuse_victim(const blow& swing) {
    // Cleared before the resistance test, so the touch is spent even on a victim that is
    // unaffected.
    player.confusing_touch = false;
    if (!swing.chaotic) message_show("Your hands stop glowing.");

    monster& victim = *swing.victim;
    if (monster_reveals(victim, race_flag::NO_CONF) || percent_chance(race_of(victim).level)) {
        message_show_formatted("%^s is unaffected.", swing.name);
        return;
    }
    message_show_formatted("%^s appears confused.", swing.name);
    // At level 40 this adds 0 to 7, for 10 to 17 turns.
    prolong_affliction(victim.confusion, 10 + random_below(player.level) / 5);
}

void polymorph_victim(blow& swing) {
    const monster_race& race = race_of(*swing.victim);
    // Copied now, because the victim is removed before the new monster is placed here.
    const position grid = swing.victim->at();
    // A race of level 30 resists silently on 30 rolls in 90; from level 90 on it always does.
    if (!grid_is_open(grid) || randint(90) <= race.level) return;
    if (race.is_unique() || race.is_guardian() || race.has(monster_spell::BR_CHAO)) {
        message_show_formatted("%^s is unaffected.", swing.name);
        return;
    }
    const race_index new_race = choose_polymorph_race(swing.victim->race);
    if (new_race == swing.victim->race) return;

    message_show_formatted("%^s changes!", swing.name);
    remove_monster(*swing.victim);
    create_monster_with_company(grid, new_race);
    // The fright belonged to the old shape and must not be reported for the new one.
    swing.frightened = false;

    // The new shape may have found no footing, and then there is nobody left to strike.
    if (const monster* changed = monster_at(grid)) swing.victim = monster_handle(*changed);
}

/// What the confusing touch and a weapon of chaos do to a victim that has survived the blow.
void work_touch_and_chaos(blow& swing) {
    // The touch always leads to confusion. Chaos alone confuses 9 times in 10, and the rest is
    // split evenly between teleporting and changing shape, 1 in 20 each.
    if (player.confusing_touch || (swing.chaotic && !one_in(10))) return confuse_victim(swing);
    if (!swing.chaotic) return;
    if (!one_in(2)) return polymorph_victim(swing);

    message_show_formatted("%^s disappears!", swing.name);
    teleport_monster_by_distance(*swing.victim, chaos_teleport_distance);
    swing.sent_away = true;
}

void strike(blow& swing) {
    // Each point of to-hit counts three: skill 60 with bonuses of 5 and 4 gives 87.
    const int chance = player.skill_melee + 3 * (player.to_h + wielded_weapon().to_h);
    if (!attack_hit_roll(chance, race_of(*swing.victim).armour, swing.victim->visible)) {
        sound_request(sound::miss);
        message_show_formatted("You miss %s.", swing.name);
        return;
    }

    announce_hit(swing);
    // Must come before the damage: it records the victim's hit points while they are still whole
    // and sets the flags that weapon_damage reads.
    rouse_weapon(swing);
    const int damage = roll_damage(swing);
    swing.heals() ? heal_victim(swing, damage) : wound_victim(swing, damage);
    if (swing.victim) work_touch_and_chaos(swing);
}

}  // namespace

bool player_recognises_friend(const monster& creature) {
    const bool in_a_fit = player.has(corruption::berserk_fits) && player.is(timed::raging);
    // A friend that is unseen, or met while the player's senses or temper fail, is attacked like
    // any other monster.
    return monster_sides_with_player(creature) && creature.visible && !in_a_fit &&
           !player.is_any(timed::stunned, timed::confused, timed::hallucinating);
}

bool wields_black_blade() { return inscription_text(wielded_weapon().artefact_name) == black_blade_name; }

void attack_monster_at(position grid) {
    monster* const target = monster_at(grid);
    if (!target || player_is_dead) return;

    interrupt_activity();
    // The sneak attack and the name are settled first, since waking the victim below would hide
    // that it was asleep.
    blow swing{.victim = monster_handle(*target),
               .name = compose_monster_name(*target),
               .sneak = sneak_attack_on(*target)};
    target->sleep = 0;
    focus_on_monster(*target);
    // Holding back costs no turn here, but the victim has already been woken.
    if (holds_back(swing)) return;

    // One call is one blow: with 4 blows it costs a quarter of a turn.
    action_cost = full_turn_cost / player.blows;
    strike(swing);

    // Natural weapons strike about once a turn, however many blows the turn holds.
    if (swing.victim && !swing.sent_away && one_in(player.blows)) {
        swing.frightened |= make_body_attacks(*swing.victim);
    }
    // A blow can frighten a victim that is then killed or replaced, so both the handle and the
    // fear are checked again.
    if (swing.frightened && swing.victim && swing.victim->fear > 0) report_monster_flight(*swing.victim);
    if (swing.quake) shake_cave_at(player_position(), quake_radius);
}

}  // namespace duskmoor
