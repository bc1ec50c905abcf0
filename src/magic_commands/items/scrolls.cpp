/*
 * Carries out the reading of a scroll. A constant table pairs scroll values with routines, and
 * cause_scroll_effect looks the text up and returns what the routine reports. Three answers are
 * possible, and the difference matters: noticed, unnoticed, and cancelled when the player backs
 * out of a prompt. Several routines that open a prompt therefore pass its answer through
 * cancelled_unless, while those that return nothing count as noticed.
 */
#include "base/messages.h"
#include "base/random/random_line.h"
#include "magic/effects/curses.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/terrain_creation.h"
#include "magic/player_damage.h"
#include "magic/projection/nearby.h"
#include "magic/random_artefact.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "objects/creation.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

void raise_uproar() {
    message_show("There is a high pitched humming noise.");
    rouse_monsters();
}

bool remove_curse() {
    if (!uncurse_equipment_lightly()) return false;
    message_show("You feel as if someone is watching over you.");
    return true;
}

// Shared by the enchanting rows. Fields of attempts that a row leaves out keep their defaults, and
// leaving the item prompt makes the reading cancelled, not merely unnoticed.
effect_result enchant(enchant_attempts attempts) { return cancelled_unless(enchant_chosen_item(attempts)); }

effect_result enchant_weapon_greatly() {
    // The two bonuses are rolled separately, so one scroll may try 3 for to_hit and 1 for
    // to_damage. Both rolls are made before an item is chosen, so a cancelled reading has used up
    // random numbers too.
    const int to_hit = randint(3);
    return enchant({.to_hit = to_hit, .to_damage = randint(3)});
}

bool make_hands_glow() {
    // The touch does not add up: while the flag is set, another scroll changes nothing and goes
    // unnoticed. Nothing here clears the flag.
    if (player.confusing_touch) return false;
    message_show("Your hands begin to glow.");
    player.confusing_touch = true;
    return true;
}

void acquire(int count) { create_good_objects_near(player_position(), count, object_quality::great); }

// The player's own ball never reaches him, so each of these scrolls harms its reader by itself.

void burst_into_fire() {
    aim_ball(effect_type::fire, direction::none, 150, 4);
    // One of the three protections is enough to spare the reader. The ball has gone off by then,
    // and the early return still counts as noticed.
    if (player.is(timed::resist_fire) || player.has(object_flag::RES_FIRE) ||
        player.has(object_flag::IM_FIRE))
        return;
    damage_player(50 + randint(50), "a Scroll of Fire");
}

void burst_into_ice() {
    aim_ball(effect_type::ice, direction::none, 175, 4);
    // Protection from cold is what counts here, though the ball itself is of ice.
    if (player.is(timed::resist_cold) || player.has(object_flag::RES_COLD) ||
        player.has(object_flag::IM_COLD))
        return;
    damage_player(100 + randint(100), "a Scroll of Ice");
}

void burst_into_chaos() {
    aim_ball(effect_type::chaos, direction::none, 222, 4);
    // Resistance to chaos is the only shield tested, with no timed or immune form as for fire and
    // ice. Without it the damage asked for is at most 222.
    if (!player.has(object_flag::RES_CHAOS)) damage_player(111 + randint(111), "a Scroll of Primal Chaos");
}

void tell_rumour() {
    message_show("There are words of wisdom on the scroll. It reads:");
    message_flush();
    // An empty answer skips the rumour alone; the lines before and after it are shown either way.
    if (const std::optional<std::string> rumour = pick_random_text_line("rumors.txt")) message_show(*rumour);
    message_flush();
    message_show("The scroll disappears in a puff of smoke!");
}

// A lambda with a return statement passes its routine's answer on. One without it counts as
// noticed, as with the two acquire rows, which ask for one object and for at most three.
constexpr effect_row<scroll> scrolls[] = {
    {scroll::darkness, bring_darkness},
    {scroll::uproar, raise_uproar},
    {scroll::curse_armour, black_aura_on_armour},
    {scroll::curse_weapon, black_aura_on_weapon},
    {scroll::summon_monsters, [] { return summon_some(summon_type::any, 3); }},
    {scroll::summon_undead, [] { return summon_some(summon_type::undead, 3); }},
    {scroll::create_traps, place_traps_around_player},
    {scroll::short_flight, teleport<10>},
    {scroll::teleportation, teleport<100>},
    {scroll::teleport_level, teleport_to_adjacent_level},
    {scroll::word_of_recall, word_of_recall},
    {scroll::identify, identify},
    {scroll::identify_fully, [] { return cancelled_unless(fully_know_chosen_item()); }},
    {scroll::remove_curse, remove_curse},
    {scroll::remove_all_curses, [] { uncurse_equipment_fully(); }},
    {scroll::enchant_armour, [] { return enchant({.to_armour = 1}); }},
    {scroll::enchant_to_hit, [] { return enchant({.to_hit = 1}); }},
    {scroll::enchant_to_damage, [] { return enchant({.to_damage = 1}); }},
    {scroll::greater_enchant_armour, [] { return enchant({.to_armour = 2 + randint(3)}); }},
    {scroll::greater_enchant_weapon, enchant_weapon_greatly},
    {scroll::recharging, [] { return cancelled_unless(recharge_chosen_device(60)); }},
    {scroll::light, light_area},
    {scroll::mapping, map_surroundings},
    {scroll::find_gold, sense_treasure_and_gold},
    {scroll::find_objects, sense_floor_objects},
    {scroll::find_traps, sense_traps},
    {scroll::find_ways, sense_doors_and_stairs},
    {scroll::find_invisible, sense_invisible_monsters},
    {scroll::satisfy_hunger, satisfy_hunger},
    {scroll::grace, grant<timed::blessed, 6, 12>},
    {scroll::benediction, grant<timed::blessed, 12, 24>},
    {scroll::high_mass, grant<timed::blessed, 24, 48>},
    {scroll::confusing_touch, make_hands_glow},
    {scroll::protection_from_evil, protect_from_evil},
    {scroll::glyph_of_warding, place_glyph_here},
    {scroll::break_doors_and_traps, destroy_doors_traps_around_player},
    {scroll::cataclysm, word_of_destruction},
    {scroll::dispel_undead, with_power<dispel_undead_in_view, 60>},
    {scroll::purge, genocide},
    {scroll::mass_purge, mass_genocide},
    {scroll::mammons_favour, [] { acquire(1); }},
    {scroll::mammons_largesse, [] { acquire(1 + randint(2)); }},
    {scroll::fire, burst_into_fire},
    {scroll::ice, burst_into_ice},
    {scroll::chaos, burst_into_chaos},
    {scroll::rumour, tell_rumour},
    {scroll::forge_artefact, [] { forge_artefact_from_weapon(); }},  // Spent even when no weapon is chosen.
};

}  // namespace

effect_result cause_scroll_effect(scroll text) { return cause_listed_effect(scrolls, text); }

}  // namespace duskmoor
