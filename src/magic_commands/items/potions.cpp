/*
 * Gives potions their effects on the player who drinks them. Short routines, and templates shared
 * with the other item files, are paired with potion values in one constant table, and
 * cause_potion_effect looks the drink up there and returns the result. The routines act on the
 * shared player state, either directly or through helpers. What a routine returns matters as much
 * as what it does: a bool says whether the player noticed anything, and a routine that returns
 * nothing counts as noticed.
 */
#include <algorithm>

#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/self_knowledge.h"
#include "magic/effects/wild_magic.h"
#include "magic/player_damage.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "player/experience.h"
#include "player/hunger.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

using enum stat_id;

// Draughts that harm.

void vomit() {
    message_show("The potion makes you vomit!");
    change_food_counter(99);
    end_timed(timed::poisoned);
    extend_timed(timed::paralyzed, 4);
}

bool intoxicate() {
    // Either resistance turns the whole drink aside before any roll is made, and the potion goes
    // unnoticed.
    if (player.has(object_flag::RES_CONF) || player.has(object_flag::RES_CHAOS)) return false;
    bool noticed = grant<timed::confused, 14, 20>();
    if (one_in(2)) noticed |= grant<timed::hallucinating, 149, 150>();
    // Twelve times in thirteen the answer depends on whether confusion or hallucination took hold;
    // otherwise the player wakes elsewhere and the drink counts as noticed even if neither did.
    if (!one_in(13)) return noticed;
    wake_elsewhere("You wake up somewhere with a sore head...");
    return true;
}

bool fade_memories() {
    if (player.has(object_flag::HOLD_LIFE) || player.exp <= 0) return false;
    message_show("You feel your memories fade.");
    // Whole-number division takes a quarter, so 1000 points lose 250. With 1 to 3 points the loss
    // is 0, yet the message appears and the drink still counts as noticed.
    drain_experience(player.exp / 4);
    return true;
}

void ruin() {
    message_show("Your nerves and muscles feel weak and lifeless!");
    damage_player(dice{10, 10}.roll(), "a potion of Ruination");
    for (const stat_id stat : {dexterity, wisdom, constitution, strength, charisma, intelligence})
        lower_stat(stat, 25, stat_loss::permanent);
}

template <stat_id Stat>
bool lower() {
    return lower_stat_unless_sustained(Stat);
}

void detonate() {
    message_show("Massive explosions rupture your body!");
    damage_player(dice{50, 20}.roll(), "a potion of Detonation");
    extend_timed(timed::stunned, 75);
    extend_timed(timed::cut, 5000);
}

void bring_death() {
    message_show("A feeling of Death flows through your body.");
    damage_player(5000, "a potion of Death");
}

// Draughts that cure.

void quench_thirst() { message_show("You feel less thirsty."); }

// The value handed over is half the present counter, rounded down, so 9 gives 4 and 1 gives 0.
bool lessen_poison() { return change_timed_counter(timed::poisoned, player.timed[timed::poisoned] / 2); }

bool salve() {
    bool noticed = change_hit_points_with_message(dice{2, 8}.roll());
    noticed |= end_timed(timed::blind);
    // shorten_timed stands left of || so that it runs even when noticed is already true; the other
    // way round, a drink that healed would leave the cut alone.
    return shorten_timed(timed::cut, 10) || noticed;
}

bool mend() {
    bool noticed = change_hit_points_with_message(dice{4, 8}.roll());
    noticed |= end_timed(timed::blind, timed::confused);
    // Half the cut less 50 is handed on: 300 gives 100, 100 gives 0 and 60 gives -20, so
    // change_cut_counter has to accept numbers below zero.
    return change_cut_counter(player.timed[timed::cut] / 2 - 50) || noticed;
}

// The answer of the healing is kept, so the drink is noticed if it either restored hit points or
// ended one of the five conditions. The table supplies fixed amounts through with_power, and
// mend_deeply a rolled one.
bool heal(int hit_points) {
    const bool healed = change_hit_points_with_message(hit_points);
    return end_timed(timed::blind, timed::confused, timed::poisoned, timed::stunned, timed::cut) || healed;
}

bool mend_deeply() { return heal(dice{6, 8}.roll()); }

bool heal_and_cleanse() {
    const bool healed = change_hit_points_with_message(50);
    return cleanse() || healed;
}

// Returns nothing, so the drink counts as noticed even when there was nothing to restore; the
// answers of the helpers are dropped.
void renew_life() {
    message_show("You feel life flow through your body!");
    restore_experience();
    change_hit_points_with_message(5000);
    end_timed(timed::poisoned, timed::blind, timed::confused, timed::hallucinating, timed::stunned,
              timed::cut);
    for (const stat_id stat : {strength, constitution, dexterity, wisdom, intelligence, charisma})
        restore_stat_with_message(stat);
}

// Draughts that strengthen and enlighten.

template <timed Spirit, int HitPoints>
bool hearten() {
    bool noticed = end_timed(timed::terrified);
    noticed |= grant<Spirit, 25, 25>();
    return change_hit_points_with_message(HitPoints) || noticed;
}

template <stat_id Stat>
bool improve() {
    return raise_stat_with_message(Stat);
}

void see_from_above() {
    message_show("An image of your surroundings forms in your mind...");
    level_reveal();
}

void see_all_things() {
    message_show("You begin to feel more enlightened...");
    message_flush();
    level_reveal();
    // Both stats rise, and the carried items are identified, before the attributes screen opens,
    // so that the screen comes after the changes.
    raise_stat_with_message(intelligence);
    raise_stat_with_message(wisdom);
    sense_traps_doors_stairs();
    sense_treasure_and_gold();
    sense_floor_objects();
    identify_all_carried();
    show_attributes_screen();
}

void know_oneself() {
    message_show("You begin to know yourself a little better...");
    message_flush();
    show_attributes_screen();
}

bool grant_experience() {
    if (player.exp >= experience_limit) return false;
    message_show("You feel more experienced.");
    // The gain is half the present experience plus 10, held to 100,000: 0 points gain 10, 100 gain
    // 60, and from 199,980 upwards the cap applies.
    add_experience(std::min(player.exp / 2 + 10, 100'000));
    return true;
}

// Routines that need arguments reach the table with these fixed by a template or a lambda, since a
// row's routine is called without them. The lambda for invulnerability also drops the answer of
// grant, so that potion always counts as noticed, unlike the rows that name grant directly.
constexpr effect_row<potion> potions[] = {
    {potion::water, quench_thirst},
    {potion::small_beer, quench_thirst},
    {potion::marsh_tea, quench_thirst},
    {potion::slowness, grant<timed::slowed, 15, 25>},
    {potion::salt_water, vomit},
    {potion::poison, poison<9, 15>},
    {potion::blindness, inflict<object_flag::RES_BLIND, timed::blind, 99, 100>},
    {potion::strong_drink, intoxicate},
    {potion::sleep, inflict<object_flag::FREE_ACT, timed::paralyzed, 3, 4>},
    {potion::lethe, fade_memories},
    {potion::ruination, ruin},
    {potion::lower_strength, lower<strength>},
    {potion::lower_intelligence, lower<intelligence>},
    {potion::lower_wisdom, lower<wisdom>},
    {potion::lower_dexterity, lower<dexterity>},
    {potion::lower_constitution, lower<constitution>},
    {potion::lower_charisma, lower<charisma>},
    {potion::detonation, detonate},
    {potion::death, bring_death},
    {potion::infravision, grant<timed::seeing_infrared, 100, 100>},
    {potion::see_invisible, grant<timed::seeing_invisible, 12, 12>},
    {potion::lessen_poison, lessen_poison},
    {potion::cure_poison, cure<timed::poisoned>},
    {potion::nerve, cure<timed::terrified>},
    {potion::speed, speed<15, 25>},
    {potion::resist_fire, grant<timed::resist_fire, 10, 10>},
    {potion::resist_cold, grant<timed::resist_cold, 10, 10>},
    {potion::heroism, hearten<timed::heroic, 10>},
    {potion::fury, hearten<timed::raging, 30>},
    {potion::salving, salve},
    {potion::mending, mend},
    {potion::deep_mending, mend_deeply},
    {potion::healing, with_power<heal, 300>},
    {potion::great_healing, with_power<heal, 1200>},
    {potion::life, renew_life},
    {potion::restore_mana, restore_mana},
    {potion::restore_experience, restore_experience},
    {potion::restore_strength, restore<strength>},
    {potion::restore_intelligence, restore<intelligence>},
    {potion::restore_wisdom, restore<wisdom>},
    {potion::restore_dexterity, restore<dexterity>},
    {potion::restore_constitution, restore<constitution>},
    {potion::restore_charisma, restore<charisma>},
    {potion::raise_strength, improve<strength>},
    {potion::raise_intelligence, improve<intelligence>},
    {potion::raise_wisdom, improve<wisdom>},
    {potion::raise_dexterity, improve<dexterity>},
    {potion::raise_constitution, improve<constitution>},
    {potion::raise_charisma, improve<charisma>},
    {potion::perfection, raise_all_stats},
    {potion::birds_eye, see_from_above},
    {potion::beatific_vision, see_all_things},
    {potion::self_scrutiny, know_oneself},
    {potion::experience, grant_experience},
    {potion::resistance, [] { resist_all_elements(20); }},
    {potion::cleansing, heal_and_cleanse},
    {potion::invulnerability, [] { grant<timed::invulnerable, 7, 7>(); }},
    {potion::rebirth, be_reborn},
};

}  // namespace

effect_result cause_potion_effect(potion drink) { return cause_listed_effect(potions, drink); }

}  // namespace duskmoor
