/*
 * Turns a kind of food into its effect through one constant table. Most rows are shared templates
 * filled in with an ill, a cure or a stat; the few functions here cover what those do not. The
 * result of the effect goes back to the caller, who can tell from it whether the player noticed.
 */
#include "base/messages.h"
#include "magic/player_damage.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"

namespace duskmoor {
namespace {

// The damage is dealt before the stat is lowered, and only a sustained stat escapes the second
// part. 6d6 costs 6 to 36 hit points, 10d10 costs 10 to 100.
template <dice Damage, stat_id Stat>
void sicken() {
    damage_player(Damage.roll(), "poisonous food.");
    lower_stat_unless_sustained(Stat);
}

bool mend() { return change_hit_points_with_message(dice{4, 8}.roll()); }

void taste_good() { message_show("That tastes good."); }

// Heals 8 to 32 points. The results of the three cures are dropped.
void taste_divine() {
    message_show("That tastes divine.");
    end_timed(timed::poisoned);
    change_hit_points_with_message(dice{8, 4}.roll());
    restore_stat_with_message(stat_id::charisma);
}

// Protection makes inflict() return false: paralysis does nothing to a player with FREE_ACT.
constexpr effect_row<food> foods[] = {
    {food::poison, poison<9, 10>},
    {food::blindness, inflict<object_flag::RES_BLIND, timed::blind, 199, 200>},
    {food::terror, inflict<object_flag::RES_FEAR, timed::terrified, 9, 10>},
    {food::confusion, inflict<object_flag::RES_CONF, timed::confused, 9, 10>},
    {food::hallucination, inflict<object_flag::RES_CHAOS, timed::hallucinating, 249, 250>},
    {food::paralysis, inflict<object_flag::FREE_ACT, timed::paralyzed, 9, 10>},
    {food::palsy, sicken<dice{6, 6}, stat_id::strength>},
    {food::ague, sicken<dice{6, 6}, stat_id::constitution>},
    {food::dull_wits, sicken<dice{8, 8}, stat_id::intelligence>},
    {food::folly, sicken<dice{8, 8}, stat_id::wisdom>},
    {food::consumption, sicken<dice{10, 10}, stat_id::constitution>},
    {food::withering, sicken<dice{10, 10}, stat_id::strength>},
    {food::cure_poison, cure<timed::poisoned>},
    {food::cure_blindness, cure<timed::blind>},
    {food::cure_terror, cure<timed::terrified>},
    {food::cure_confusion, cure<timed::confused>},
    {food::mending, mend},
    {food::restore_strength, restore<stat_id::strength>},
    {food::restore_constitution, restore<stat_id::constitution>},
    {food::restoration, restore_all_stats},
    {food::biscuit, taste_good},
    {food::smoked_eel, taste_good},
    {food::meal, taste_good},
    {food::pomegranate, taste_good},
    {food::ambrosia, taste_divine},
    {food::ale, taste_good},
    {food::wine, taste_good},
};

}  // namespace

effect_result cause_food_effect(food meal) { return cause_listed_effect(foods, meal); }

}  // namespace duskmoor
