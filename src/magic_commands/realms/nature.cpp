/*
 * Supplies the effects of a realm of weather, animals, earth and sunlight. Shared effects go
 * straight into the table, while the functions above it chain several of them or scale them by
 * level. Two rules are common to more than one spell and so have their own helpers: who is hurt by
 * sunlight, and how wide a storm reaches. nature_effects lends out the table, whose rows run
 * against the global player.
 */
#include "base/messages.h"
#include "magic/effects/branding.h"
#include "magic/effects/conjuring.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/terrain_creation.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "player/tables/races.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// Both conditions are needed: a race that light hurts is spared once the player has RES_LITE from
// whatever source player.has counts.
bool sun_burns_player() { return player_race_row().hurt_by_light && !player.has(object_flag::RES_LITE); }

// The area is lit before the check, so a player whom light burns still gets the spell's use and
// then pays 2 to 4 points for it.
void daylight() {
    light_by_level();
    if (!sun_burns_player()) return;
    message_show("The daylight scorches your flesh!");
    damage_player(dice{2, 2}.roll(), "daylight");
}

void nature_awareness() {
    map_surroundings();
    sense_traps_doors_stairs();
    sense_visible_monsters();
}

void ray_of_sunlight(direction way) {
    message_show("A line of bleak sunlight appears.");
    aim_light_beam(way);
}

void summon_animal() {
    if (!summon_servant_band(summon_type::natural_animal)) message_show("No animals arrive.");
}

// Poison is ended in a step of its own, after the healing.
void herbal_healing() {
    heal_and_close_wounds(1000);
    end_timed(timed::poisoned);
}

// Widens by one every twelve levels: 1 at level 11, 2 at level 12, 5 at level 50. Both the aimed
// storms and Nature's Wrath use it, so a change here alters them all.
int storm_radius() { return player.level / 12 + 1; }

// Type and damage are template arguments so that each instance takes only a direction, as the
// table's aimed effects do. Blizzard at level 30 has 30 + 70 = 100 damage and radius 3.
template <effect_type Type, int Damage>
void storm(direction way) {
    aim_ball(Type, way, player.level + Damage, storm_radius());
}

void call_sunlight() {
    // The spell takes no direction from its caller, so it passes direction::none. The harm to the
    // player comes last, after the ball and the map.
    aim_ball(effect_type::light, direction::none, 150, 8);
    level_reveal();
    if (!sun_burns_player()) return;
    message_show("The sunlight scorches your flesh!");
    damage_player(50, "sunlight");
}

// At level 40 the three steps use 160 for the dispelling, 40 for the quake and 140 damage with
// radius 4 for the blast. The position is asked for again after the quake, so the blast is centred
// on where the player then stands.
void natures_wrath() {
    dispel_all_in_view(4 * player.level);
    shake_cave_at(player_position(), 20 + player.level / 2);
    cast_projection({.target = player_position(),
                     .type = effect_type::disintegration,
                     .damage = player.level + 100,
                     .radius = storm_radius(),
                     .flags = {projection_flag::objects, projection_flag::monsters}});
}

// Both brandings of weapons need a lambda, as give_weapon_brand takes the brand as an ordinary
// argument.
constexpr realm_effects spells{{
    {"Detect Creatures", sense_visible_monsters},
    {"First Aid", cure_light_wounds<dice{2, 8}, 15>},
    {"Detect Doors and Traps", sense_traps_doors_stairs},
    {"Foraging", satisfy_hunger},
    {"Daylight", daylight},
    {"Animal Taming", at_own_level<aim_taming_bolt>},
    {"Resist Environment", resist<timed::resist_cold, timed::resist_fire, timed::resist_elec>},
    {"Cure Cuts & Poison", cure<timed::cut, timed::poisoned>},

    {"Stone to Mud", aim_stone_to_mud_beam},
    {"Lightning Bolt", spell_bolt<effect_type::lightning, 3, lesser_bolt>},
    {"Nature Awareness", nature_awareness},
    {"Frost Bolt", spell_bolt<effect_type::cold, 5, lesser_bolt>},
    {"Ray of Sunlight", ray_of_sunlight},
    {"Entangle", slow_in_view},
    {"Summon Animal", summon_animal},
    {"Herbal Healing", herbal_healing},

    {"Door Building", place_doors_around_player},
    {"Stair Building", create_stairs_here},
    {"Stone Skin", harden_skin},
    {"Resistance True", with_power<resist_all_elements, 20>},
    {"Animal Friendship", per_level<tame_in_view, 2>},
    {"Stone Tell", fully_know_chosen_item},
    {"Wall of Stone", raise_walls_around_player},
    {"Protect from Corrosion", rustproof_armour},

    {"Earthquake", earthquake<10>},
    {"Whirlwind Attack", whirlwind_attack},
    {"Blizzard", storm<effect_type::cold, 70>},
    {"Lightning Storm", storm<effect_type::lightning, 90>},
    {"Whirlpool", storm<effect_type::water, 100>},
    {"Call Sunlight", call_sunlight},
    {"Elemental Branding", [] { give_weapon_brand(weapon_brand::elemental); }},
    {"Nature's Wrath", natures_wrath},
}};

}  // namespace

const realm_effects& nature_effects() { return spells; }

}  // namespace duskmoor
