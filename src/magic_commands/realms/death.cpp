/*
 * Supplies the spell table of a realm of draining, dispelling, summoning and branding. Most rows
 * reuse shared effects, and the functions here add the side effects that belong to single spells,
 * such as feeding on drained life or hurting the caster. Invoke Spirits shares its roll and its
 * higher results with Wonder but answers low rolls in its own way. Effects that can be called off
 * return a result saying so.
 */
#include "base/messages.h"
#include "magic/effects/branding.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/vampirism.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "monsters/summoning.h"

namespace duskmoor {
namespace {

effect_type random_ill_wish() {
    constexpr int number_of_the_beast = 666;
    const int roll = randint(1000);
    // Tested first because this number also lies in the range for confusion. Of 1000 rolls, 1 is
    // death, 499 scare, 299 confuse and 201 stun.
    if (roll == number_of_the_beast) return effect_type::death;
    if (roll < 500) return effect_type::scare;
    return roll < 800 ? effect_type::confuse : effect_type::stun;
}

void malediction(direction way) {
    aim_ball(effect_type::hellfire, way, missile_damage(3), 0);
    // One casting in five sends a second attack after the ball, in the same direction and with the
    // player's level as its power.
    if (one_in(5)) aim_bolt(random_ill_wish(), way, player.level);
}

void orb_of_entropy(direction way) { cast_orb(effect_type::drain_life, way, {3, 6}, wizardly_orb_divisor()); }

void vampiric_drain(direction way) {
    const int amount = vampiric_bite_strength();
    // Healing and feeding depend on the drain having worked, so a bolt that achieves nothing gives
    // nothing back.
    if (!aim_drain_life_bolt(way, amount)) return;
    change_hit_points_with_message(amount);
    feed_on_life(amount);
}

/// The spirits have their own ideas of what a low roll deserves.
void answer_of_the_spirits(int roll, direction way) {
    // A fifth of the level is already in the roll. From level 35 the lowest roll is 8, so the
    // undead no longer come.
    if (roll < 8) {
        message_show("Oh no! Mouldering forms rise from the earth around you!");
        summon_kind_near(player_position(), current_depth, summon_type::undead);
    } else if (roll < 14) {
        message_show("An unnamable evil brushes against your mind...");
        grant<timed::terrified, 4, 4>();
    } else if (roll < 26) {
        message_show("Your head is invaded by a horde of gibbering spectral voices...");
        grant<timed::confused, 4, 4>();
    } else {
        // Only rolls from 26 up get here, so the clone, haste and healing rows of the wonder
        // table, which end at 25, are out of reach.
        work_wonder(roll, way);
    }
}

effect_result invoke_spirits() {
    const std::optional<wonder_cast> cast = roll_and_aim_wonder();
    // Leaves before any message, so calling off the aim does not rouse the spirits.
    if (!cast) return effect_result::cancelled;
    message_show("You call on the power of the dead...");
    if (cast->roll > wonder_surge) message_show("You feel a surge of eldritch force!");
    answer_of_the_spirits(cast->roll, cast->way);
    // The bound lies above the 26 where wonders begin, so rolls from 26 to 30 get both a wonder
    // and the taunt.
    if (cast->roll < 31) message_show("Sepulchral voices chuckle. 'Soon you will join us, mortal.'");
    return effect_result::noticed;
}

void battle_frenzy() {
    go_berserk();
    // At level 30 the haste lasts 16 to 50 turns.
    const int turns = player.level / 2 + randint(player.level / 2 + 20);
    hasten_player(turns, randint(5));
}

// The chance of full knowledge is 2 in 100 per level: level 30 has it 60 times in 100, and from
// level 50 it is certain.
bool esoteria() { return randint(50) > player.level ? identify_chosen_item() : fully_know_chosen_item(); }

void evocation() {
    // Damage comes first, so monsters are hurt before fear and teleportation drive them off. All
    // three use four times the level, 160 at level 40.
    dispel_all_in_view(4 * player.level);
    scare_in_view(4 * player.level);
    teleport_away_in_view(4 * player.level);
}

void hellfire(direction way) {
    aim_ball(effect_type::hellfire, way, 666, 3);
    // The caster pays 51 to 100 hit points after the ball has gone off, whether or not it hit
    // anything.
    damage_player(50 + randint(50), "the strain of casting Hellfire");
}

void omnicide() {
    // Held back meanwhile, so that the sidebar shows the souls coming in on top of what the spell will leave.
    constexpr int mana_held_back = 100;
    // Mana may drop below zero between the two steps. Both must use the same amount, and nothing
    // may return in between, or the player would stay 100 short.
    player.mana -= mana_held_back;
    purge_all_monsters();
    player.mana += mana_held_back;
}

// Functions that need a power as well as a direction are wrapped in at_own_level, which makes them
// fit the table. The three brandings differ only in the brand they pass. Terror works on all in
// view with the level plus 30, while Horrify must be aimed.
constexpr realm_effects spells{{
    {"Detect Unlife", sense_unnatural_beings},
    {"Malediction", malediction},
    {"Detect Evil", sense_evil_monsters},
    {"Stinking Cloud", [](direction way) { aim_ball(effect_type::poison, way, 10 + player.level / 2, 2); }},
    {"Black Sleep", aim_sleep_bolt},
    {"Resist Poison", resist<timed::resist_poison>},
    {"Horrify", horrify},
    {"Enslave Undead", at_own_level<aim_enthral_bolt>},

    {"Orb of Entropy", orb_of_entropy},
    {"Nether Bolt", spell_bolt<effect_type::nether, 6>},
    {"Terror", [] { scare_in_view(player.level + 30); }},
    {"Vampiric Drain", vampiric_drain},
    {"Poison Branding", [] { give_weapon_brand(weapon_brand::poison); }},
    {"Dispel Good", per_level<dispel_good_in_view, 4>},
    {"Genocide", genocide},
    {"Restore Life", restore_experience},

    {"Berserk", go_berserk},
    {"Invoke Spirits", invoke_spirits},
    {"Dark Bolt", spell_bolt<effect_type::darkness, 4>},
    {"Battle Frenzy", battle_frenzy},
    {"Vampirism True", [](direction way) { drain_life_thrice(way, 100); }},
    {"Vampiric Branding", [] { give_weapon_brand(weapon_brand::vampiric); }},
    {"Darkness Storm", ball<effect_type::darkness, 120, 4>},
    {"Mass Genocide", mass_genocide},

    {"Death Ray", at_own_level<aim_death_bolt>},
    {"Raise the Dead", conjure_undead},
    {"Esoteria", esoteria},
    {"Word of Death", per_level<dispel_living_in_view, 3>},
    {"Evocation", evocation},
    {"Hellfire", hellfire},
    {"Omnicide", omnicide},
    {"Wraithform", assume_wraith_form},
}};

}  // namespace

const realm_effects& death_effects() { return spells; }

}  // namespace duskmoor
