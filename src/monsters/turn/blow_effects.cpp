/*
 * Carries out what a blow does once it has landed. `apply_blow_effect` looks the effect up in a
 * table, runs its handler and then lets the attacker learn about the player's defences. The
 * handlers share one `landed_blow`, reading its level, killer and damage and writing back the
 * final damage and whether a thief gets away. Damage comes before side effects such as poison or
 * theft, so resisting the side effect does not spare the wound.
 */
#include "monsters/turn/blow_effects.h"

#include "base/messages.h"
#include "magic/item_damage.h"
#include "magic/player_damage.h"
#include "magic/stat_changes.h"
#include "monsters/learning.h"
#include "monsters/turn/blows.h"
#include "monsters/turn/theft.h"
#include "player/experience.h"
#include "player/timed_effects.h"

namespace duskmoor {
namespace {

using enum object_flag;

void wound(landed_blow& hit) { damage_player(hit.damage, hit.killer); }

void harmless(landed_blow& hit) { hit.damage = 0; }

// The reduced damage is stored in the blow, so whatever reads it later sees what got past the
// armour: 40 against armour 100 becomes 40 - 16 = 24.
void batter(landed_blow& hit) {
    hit.damage = damage_through_armour(hit.damage, player.armour_class());
    wound(hit);
}

void shatter(landed_blow& hit) {
    batter(hit);
    // Judged by the damage left after armour, and skipped when no attacker remains to give a grid.
    if (hit.attacker) shake_if_shattering(hit.attacker->at(), hit.damage);
}

// Adds `least_turns` to a roll from 0 to `level - 1`, so poison from a level 10 blow is worth 6 to
// 15 turns.
void afflict(const landed_blow& hit, timed effect, int least_turns) {
    extend_timed(effect, least_turns + random_below(hit.level));
}

void poison(landed_blow& hit) {
    wound(hit);
    if (!player.has(RES_POIS) && !player.is(timed::resist_poison)) afflict(hit, timed::poisoned, 6);
}

void blind(landed_blow& hit) {
    wound(hit);
    if (!player.has(RES_BLIND)) afflict(hit, timed::blind, 11);
}

void confuse(landed_blow& hit) {
    wound(hit);
    if (!player.has(RES_CONF)) afflict(hit, timed::confused, 4);
}

void terrify(landed_blow& hit) {
    wound(hit);
    // Resistance is tested first, so the save is rolled just for a player without it.
    if (player.has(RES_FEAR) || percent_chance(player.skill_save)) {
        message_show("You stand your ground!");
    } else {
        afflict(hit, timed::terrified, 4);
    }
}

void paralyze(landed_blow& hit) {
    // Without damage the player could be held for ever.
    hit.damage = std::max(hit.damage, 1);
    wound(hit);
    if (player.has(FREE_ACT)) {
        message_show("You are unaffected!");
    } else if (!player_saves()) {
        afflict(hit, timed::paralyzed, 4);
    }
}

void disenchant(landed_blow& hit) {
    wound(hit);
    if (!player.has(RES_DISEN)) disenchant_random_equipment();
}

// The four elemental handlers hand the damage to the element's own function in place of `wound`;
// calling both would hurt the player twice.
void corrode(landed_blow& hit) {
    message_show("You are covered in acid!");
    acid_hits_player(hit.damage, hit.killer);
}

void shock(landed_blow& hit) {
    message_show("You are struck by electricity!");
    lightning_hits_player(hit.damage, hit.killer);
}

void burn(landed_blow& hit) {
    message_show("You are enveloped in flames!");
    fire_hits_player(hit.damage, hit.killer);
}

void freeze(landed_blow& hit) {
    message_show("You are covered with frost!");
    cold_hits_player(hit.damage, hit.killer);
}

template <void (*Devour)(monster&)>
void devour(landed_blow& hit) {
    wound(hit);
    if (hit.attacker) Devour(*hit.attacker);
}

template <bool (*Steal)(monster&)>
void rob(landed_blow& hit) {
    wound(hit);
    // Stays false when no attacker is left or the theft does not succeed.
    hit.thief_escapes = hit.attacker && Steal(*hit.attacker);
}

template <stat_id... Stats>
void weaken(landed_blow& hit) {
    // The stats are tried one by one in the order given, so a sustained one does not shield the
    // rest.
    wound(hit);
    (lower_stat_unless_sustained(Stats), ...);
}

// The loss is the dice plus 2 for each full 100 experience. With 5000 experience, `drain_life<40,
// 75>` takes 40 to 240 plus 100. A player who holds life escapes three times in four, and
// otherwise loses a tenth of that, 14 to 34.
template <int DiceCount, int HoldPercent>
void drain_life(landed_blow& hit) {
    wound(hit);
    const bool holds_life = player.has(HOLD_LIFE);
    if (holds_life && percent_chance(HoldPercent)) return message_show("You keep hold of your life force!");
    const int loss = dice{DiceCount, 6}.roll() + player.exp / 100 * 2;
    message_show(holds_life ? "You feel your life slipping away!" : "You feel your life draining away!");
    drain_experience(holds_life ? loss / 10 : loss);
}

struct blow_rule {
    blow_effect effect;
    void (*apply)(landed_blow& hit);
    defence_lesson lesson = defence_lesson::none;
};

using enum stat_id;

// Rows are found by their effect, so their order is free, but each effect needs a row of its own.
constexpr blow_rule blow_rules[] = {
    {blow_effect::none, harmless},
    {blow_effect::HURT, batter},
    {blow_effect::POISON, poison, defence_lesson::poison},
    {blow_effect::UN_BONUS, disenchant, defence_lesson::disenchantment},
    {blow_effect::UN_POWER, devour<drain_charges>},
    {blow_effect::EAT_GOLD, rob<steal_gold>},
    {blow_effect::EAT_ITEM, rob<steal_item>},
    {blow_effect::EAT_FOOD, devour<eat_food_from_pack>},
    {blow_effect::EAT_LITE, devour<drain_light>},
    {blow_effect::ACID, corrode, defence_lesson::acid},
    {blow_effect::ELEC, shock, defence_lesson::lightning},
    {blow_effect::FIRE, burn, defence_lesson::fire},
    {blow_effect::COLD, freeze, defence_lesson::cold},
    {blow_effect::BLIND, blind, defence_lesson::blindness},
    {blow_effect::CONFUSE, confuse, defence_lesson::confusion},
    {blow_effect::TERRIFY, terrify, defence_lesson::fear},
    {blow_effect::PARALYZE, paralyze, defence_lesson::free_action},
    {blow_effect::LOSE_STR, weaken<strength>},
    {blow_effect::LOSE_INT, weaken<intelligence>},
    {blow_effect::LOSE_WIS, weaken<wisdom>},
    {blow_effect::LOSE_DEX, weaken<dexterity>},
    {blow_effect::LOSE_CON, weaken<constitution>},
    {blow_effect::LOSE_CHA, weaken<charisma>},
    {blow_effect::LOSE_ALL, weaken<strength, dexterity, constitution, intelligence, wisdom, charisma>},
    {blow_effect::SHATTER, shatter},
    {blow_effect::EXP_10, drain_life<10, 95>},
    {blow_effect::EXP_20, drain_life<20, 90>},
    {blow_effect::EXP_40, drain_life<40, 75>},
    {blow_effect::EXP_80, drain_life<80, 50>},
};

// The lookup does not test for a missing row. This count catches one, but not a row entered twice
// in place of another.
static_assert(std::size(blow_rules) == blow_effect_count);

}  // namespace

void apply_blow_effect(blow_effect effect, landed_blow& hit) {
    const blow_rule& rule = *std::ranges::find(blow_rules, effect, &blow_rule::effect);
    rule.apply(hit);
    // The lesson follows the handler whether or not the player resisted, and needs an attacker
    // that is still there to learn it.
    if (rule.lesson != defence_lesson::none && hit.attacker) learn_player_defence(*hit.attacker, rule.lesson);
}

}  // namespace duskmoor
