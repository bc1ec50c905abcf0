/*
 * Supplies the effects of a realm of knowledge, movement and control over monsters. The table does
 * most of the work by binding shared effects to spell names, with lambdas where a number must be
 * worked out from the player's level. sorcery_effects lends it out, and an effect's arithmetic and
 * dice are done afresh at each cast.
 */
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/self_knowledge.h"
#include "magic/effects/telekinesis.h"
#include "magic/effects/terrain_creation.h"
#include "magic/projection/nearby.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

void detect_objects_and_treasure() {
    sense_floor_objects();
    sense_treasure_and_gold();
}

// To-hit and to-damage are rolled separately, so one can gain more than the other. The armour
// bonus is not named and keeps its default; the Enchant Armour row does the reverse.
void enchant_weapon() { enchant_chosen_item({.to_hit = randint(4), .to_damage = randint(4)}); }

// Confuse Monster multiplies before it divides: level 25 gives 75 / 2 = 37, whereas 3 / 2 on its
// own would be 1 and lose the bonus. Telekinesis passes 15 times the level, 300 at level 20, with
// false as the last argument where tarot's Wheel of Fortune passes true.
constexpr realm_effects spells{{
    {"Detect Monsters", sense_visible_monsters},
    {"Phase Door", teleport<10>},
    {"Detect Doors and Traps", sense_traps_doors_stairs},
    {"Light Area", light_by_level},
    {"Confuse Monster", [](direction way) { aim_confuse_bolt(way, player.level * 3 / 2); }},
    {"Teleport", per_level<teleport_player_by_distance, 5>},
    {"Sleep Monster", aim_sleep_bolt},
    {"Recharging", per_level<recharge_chosen_device, 2>},

    {"Magic Mapping", map_surroundings},
    {"Identify", identify_chosen_item},
    {"Slow Monster", aim_slow_bolt},
    {"Mass Sleep", sleep_in_view},
    {"Teleport Away", teleport_other},
    {"Haste Self", haste_self},
    {"Detection True", sense_everything},
    {"Identify True", fully_know_chosen_item},

    {"Detect Objects and Treasure", detect_objects_and_treasure},
    {"Detect Enchantment", detect_enchantment},
    {"Charm Monster", at_own_level<aim_charm_bolt>},
    {"Dimension Door", dimension_door},
    {"Sense Minds", gain_telepathy},
    {"Self Knowledge", show_attributes_screen},
    {"Teleport Level", teleport_to_adjacent_level},
    {"Word of Recall", word_of_recall},

    {"Stasis", aim_stasis_bolt},
    {"Telekinesis", [](direction way) { pull_object_to_player(way, 15 * player.level, false); }},
    {"Explosive Rune", place_explosive_rune_here},
    {"Clairvoyance", clairvoyance},
    {"Enchant Weapon", enchant_weapon},
    {"Enchant Armour", [] { enchant_chosen_item({.to_armour = 1 + randint(3)}); }},
    {"Alchemy", turn_item_to_gold},
    {"Globe of Invulnerability", grant<timed::invulnerable, 8, 8>},
}};

}  // namespace

const realm_effects& sorcery_effects() { return spells; }

}  // namespace duskmoor
