/*
 * Carries out the use of a staff through one constant table, which cause_staff_effect searches by
 * staff value. The routines defined here combine shared effects and settle what is reported back:
 * a bool says whether the player noticed anything, no return value means that he did, and
 * mana_storm gives a fixed answer. Blindness hides some messages but does not stop the effects
 * that go with them.
 */
#include "base/messages.h"
#include "magic/effects/detection.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/monster_effects.h"
#include "magic/projection/nearby.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

bool remove_curse() {
    if (!uncurse_equipment_lightly()) return false;
    // A blind player misses the message, but the curse is lifted and the use still counts as
    // noticed.
    if (!player.is(timed::blind)) message_show("The staff glows blue for a moment...");
    return true;
}

void sunburst() {
    if (!player.is(timed::blind)) message_show("The end of the staff glows brightly...");
    // One beam goes out for each entry of compass_directions, so no aim is asked for.
    for (const direction way : compass_directions) aim_light_beam(way);
}

bool salve() { return change_hit_points_with_message(25 + randint(10)); }

bool clear_the_mind() {
    const bool restored = restore_stat_with_message(stat_id::intelligence);
    // restore_mana is called first so that a restored intelligence does not skip it.
    return restore_mana() || restored;
}

bool sanctify() {
    bool noticed = dispel_evil_in_view(120);
    noticed |= protect_from_evil();
    noticed |= end_timed(timed::poisoned, timed::terrified);
    // Each step runs whatever the ones before it achieved: |= does not short-circuit, and the
    // healing stands left of || for the same reason.
    return heal_and_close_wounds(50) || noticed;
}

/// For all its violence, this never tells the player what the staff is.
effect_result mana_storm() {
    ball_at_target<effect_type::mana, 300, 5>();
    return effect_result::unnoticed;
}

constexpr effect_row<staff> staffs[] = {
    {staff::darkness, bring_darkness},
    {staff::slowness, grant<timed::slowed, 15, 30>},
    {staff::haste_monsters, haste_in_view},
    {staff::summoning, [] { return summon_some(summon_type::any, 4); }},
    {staff::teleportation, teleport<100>},
    {staff::identify, identify},
    {staff::remove_curse, remove_curse},
    {staff::sunburst, sunburst},
    {staff::light, light_area},
    {staff::mapping, map_surroundings},
    {staff::find_gold, sense_treasure_and_gold},
    {staff::find_objects, sense_floor_objects},
    {staff::find_traps, sense_traps},
    {staff::find_ways, sense_doors_and_stairs},
    {staff::find_invisible, sense_invisible_monsters},
    {staff::find_evil, sense_evil_monsters},
    {staff::salving, salve},
    {staff::cleansing, cleanse},
    {staff::healing, with_power<heal_and_close_wounds, 300>},
    {staff::restore_mana, clear_the_mind},
    {staff::sleep_monsters, sleep_in_view},
    {staff::slow_monsters, slow_in_view},
    {staff::speed, speed<15, 30>},
    {staff::probing, [] { probe_monsters_in_view(); }},
    {staff::dispel_evil, with_power<dispel_evil_in_view, 60>},
    {staff::smiting, with_power<dispel_all_in_view, 120>},
    {staff::sanctity, sanctify},
    {staff::purge, genocide},
    {staff::earthquake, earthquake<10>},
    {staff::mana_storm, mana_storm},
};

}  // namespace

effect_result cause_staff_effect(staff device) { return cause_listed_effect(staffs, device); }

}  // namespace duskmoor
