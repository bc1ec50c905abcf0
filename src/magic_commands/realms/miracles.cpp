/*
 * Supplies the effects of a realm of healing, blessing and harm to evil. Most rows name a shared
 * effect with its numbers fixed as template arguments; the few functions above the table exist
 * where a spell has several steps, a message or a class-dependent number. miracles_effects lends
 * the finished table to the lookup by realm, and each effect reads the player's level when it
 * runs.
 */
#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/terrain_creation.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"

namespace duskmoor {
namespace {

void holy_orb(direction way) {
    cast_orb(effect_type::holy_fire, way, {3, 6},
             player.is_any(class_id::priest, class_id::high_mage) ? 2 : 4);
}

// Takes the damage as its one parameter so that two spells can share it: Exorcism calls it with
// the plain level, and the table passes it to per_level for the stronger spell.
void dispel_undead_and_demons(int damage) {
    dispel_undead_in_view(damage);
    dispel_demons_in_view(damage);
}

void exorcism() {
    dispel_undead_and_demons(player.level);
    turn_evil_in_view(player.level);
}

// The strength is a fixed 100 whatever the player's level, and the message appears only if the
// call reports success.
void banish() {
    if (teleport_evil_in_view(100)) message_show("The power of your god banishes evil!");
}

// Only the dispelling grows with level, 160 at level 40; the healing is a fixed 1000.
void holy_word() {
    dispel_evil_in_view(4 * player.level);
    change_hit_points_with_message(1000);
    end_timed(timed::terrified, timed::poisoned, timed::stunned, timed::cut);
}

// Strikes first and helps the player afterwards. The blast has radius 1 around the player and its
// flags name monsters alone, unlike Nature's Wrath, which names objects too. The wider effects
// then share one power, 200 at level 50, except the slowing, which takes none.
void divine_intervention() {
    cast_projection({.target = player_position(),
                     .type = effect_type::holy_fire,
                     .damage = 777,
                     .radius = 1,
                     .flags = projection_flag::monsters});
    const int power = 4 * player.level;
    dispel_all_in_view(power);
    slow_in_view();
    stun_in_view(power);
    confuse_in_view(power);
    scare_in_view(power);
    stasis_in_view(power);

    grant<timed::raging, 25, 25>();
    change_hit_points_with_message(300);
    haste_self();
    end_timed(timed::terrified);
}

// Healing and Healing True run the same function and differ only in the number, 300 against 2000.
// The two Bless-like rows likewise share one grant, with 12, 12 for Bless and 48, 48 for Prayer.
constexpr realm_effects spells{{
    {"Detect Evil", sense_evil_monsters},
    {"Cure Light Wounds", cure_light_wounds<dice{2, 10}, 10>},
    {"Bless", grant<timed::blessed, 12, 12>},
    {"Remove Fear", cure<timed::terrified>},
    {"Call Light", light_by_level},
    {"Detect Traps and Secret Doors", sense_traps_doors_stairs},
    {"Cure Medium Wounds", cure_medium_wounds<dice{4, 10}, 20>},
    {"Satisfy Hunger", satisfy_hunger},

    {"Remove Curse", uncurse_equipment_lightly},
    {"Cure Poison", cure<timed::poisoned>},
    {"Cure Critical Wounds", cure_critical_wounds},
    {"Sense Unseen", grant<timed::seeing_invisible, 24, 24>},
    {"Holy Orb", holy_orb},
    {"Protection from Evil", protect_from_evil},
    {"Healing", with_power<heal_and_close_wounds, 300>},
    {"Glyph of Warding", place_glyph_here},

    {"Exorcism", exorcism},
    {"Dispel Curse", uncurse_equipment_fully},
    {"Dispel Undead & Demons", per_level<dispel_undead_and_demons, 3>},
    {"Day of the Dove", per_level<charm_in_view, 2>},
    {"Dispel Evil", per_level<dispel_evil_in_view, 4>},
    {"Banish", banish},
    {"Holy Word", holy_word},
    {"Warding True", true_warding},

    {"Heroism", become_heroic},
    {"Prayer", grant<timed::blessed, 48, 48>},
    {"Bless Weapon", bless_chosen_weapon},
    {"Restoration", restore_stats_and_experience},
    {"Healing True", with_power<heal_and_close_wounds, 2000>},
    {"Holy Vision", fully_know_chosen_item},
    {"Divine Intervention", divine_intervention},
    {"Holy Invulnerability", grant<timed::invulnerable, 7, 7>},
}};

}  // namespace

const realm_effects& miracles_effects() { return spells; }

}  // namespace duskmoor
