/*
 * Supplies the spell table of a realm made up largely of detection, curing, resistance and travel.
 * Nearly all of its entries point at shared effects or at templates with their figures filled in.
 * The few functions here cover what those do not: locking doors, refuelling a light, and spells
 * that add a message or a random element.
 */
#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic_commands/realms/common_spells.h"
#include "magic_commands/realms/realms.h"
#include "objects/inventory.h"
#include "player/targeting.h"

namespace duskmoor {
namespace {

/// Unlike other aimed spells, this one is spent even when it is given no direction.
void wizard_lock() {
    if (const std::optional<direction> way = ask_aim_direction()) aim_door_jamming_beam(*way);
}

void phlogiston() {
    // A reference, so the fuel added below goes into the item in the slot itself.
    object& lamp = inventory[slot::light];
    if (!lamp.burns_fuel()) return message_show("You are not wielding anything which uses phlogiston.");
    // Whatever burns fuel and is not a lantern is held to the torch limit.
    const int limit = lamp.is(light_source::lantern) ? lantern_fuel_limit : torch_fuel_limit;
    if (lamp.pval >= limit) return message_show("No more phlogiston can be put in this item.");

    lamp.pval += limit / 2;
    message_show("You add phlogiston to your light item.");
    // Half the limit is added at a time, so the sum can overshoot. With a limit of 100, a light
    // holding 60 would reach 110 and is cut back to 100.
    if (lamp.pval >= limit) {
        lamp.pval = limit;
        message_show("Your light item is full.");
    }
    // Asked for only after fuel was really added, since both refusals above return first.
    request(UPDATE_LIGHT_RADIUS, WINDOW_GEAR);
}

void ray_of_light(direction way) {
    message_show("A line of light appears.");
    aim_light_beam(way);
}

void elemental_ball(direction way) {
    constexpr effect_type elements[] = {effect_type::fire, effect_type::cold, effect_type::acid,
                                        effect_type::lightning};
    // The element is drawn anew at every casting, while the strength is fixed by level: 105 damage
    // at level 30.
    aim_ball(random_element(elements), way, player.level + 75, 2);
}

// Rows with template arguments differ only in those figures. Cure Light Wounds takes a fixed 10
// off a cut, but Cure Medium Wounds goes through the halving variant. See Invisible uses grant
// with 24 and 24, which by the rule given for resist comes to 25 to 48 turns.
constexpr realm_effects spells{{
    {"Zap", missile<effect_type::lightning, 3>},
    {"Wizard Lock", wizard_lock},
    {"Detect Invisibility", sense_invisible_monsters},
    {"Detect Monsters", sense_visible_monsters},
    {"Blink", teleport<10>},
    {"Light Area", light_by_level},
    {"Trap & Door Destruction", aim_door_breaking_beam},
    {"Cure Light Wounds", cure_light_wounds<dice{2, 8}, 10>},

    {"Detect Doors & Traps", sense_traps_doors_stairs},
    {"Phlogiston", phlogiston},
    {"Detect Treasure", sense_treasure_and_gold},
    {"Detect Enchantment", detect_enchantment},
    {"Detect Objects", sense_floor_objects},
    {"Cure Poison", cure<timed::poisoned>},
    {"Resist Cold", resist<timed::resist_cold>},
    {"Resist Fire", resist<timed::resist_fire>},

    {"Resist Lightning", resist<timed::resist_elec>},
    {"Resist Acid", resist<timed::resist_acid>},
    {"Cure Medium Wounds", cure_medium_wounds<dice{4, 8}, 50>},
    {"Teleport", per_level<teleport_player_by_distance, 5>},
    {"Stone to Mud", aim_stone_to_mud_beam},
    {"Ray of Light", ray_of_light},
    {"Satisfy Hunger", satisfy_hunger},
    {"See Invisible", grant<timed::seeing_invisible, 24, 24>},

    {"Recharging", per_level<recharge_chosen_device, 2>},
    {"Teleport Level", teleport_to_adjacent_level},
    {"Identify", identify_chosen_item},
    {"Teleport Away", teleport_other},
    {"Elemental Ball", elemental_ball},
    {"Detection", sense_everything},
    {"Word of Recall", word_of_recall},
    {"Clairvoyance", clairvoyance},
}};

}  // namespace

const realm_effects& charms_effects() { return spells; }

}  // namespace duskmoor
