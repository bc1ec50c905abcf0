/*
 * Pairs rods with the routines that do their work and a group of numbers for each, in one constant
 * table. find_rod_row hands out a whole row and causes nothing itself. The one named routine
 * defined here joins two restorations into a single answer.
 */
#include "magic/effects/curses.h"
#include "magic/effects/detection.h"
#include "magic/effects/monster_effects.h"
#include "magic_commands/items/item_effects.h"
#include "magic_commands/items/item_tables.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

// Given to the four beam_or_bolt rods. The wands have a constant of the same name set to 20; the
// unnamed namespaces keep the two apart.
constexpr int beam_percent = 10;

bool restore_experience_and_stats() {
    const bool restored = restore_experience();
    // restore_all_stats is called before restored is tested, or regained experience would leave
    // the stats unrestored.
    return restore_all_stats() || restored;
}

// The lambdas have no return statement and drop any answer of the routine inside, so detection and
// probing count as noticed on every use.
constexpr rod_row rods[] = {
    {rod::find_traps, sense_traps, {11, 10}},
    {rod::find_ways, sense_doors_and_stairs, {70}},
    {rod::identify, identify, {10}},
    {rod::recall, word_of_recall, {60}},
    {rod::illumination, light_area, {11, 11}},
    {rod::mapping, map_surroundings, {99}},
    {rod::detection, [] { sense_everything(); }, {99}},
    {rod::probing, [] { probe_monsters_in_view(); }, {50}},
    {rod::cleansing, cleanse, {999}},
    {rod::healing, with_power<heal_and_close_wounds, 500>, {999}},
    {rod::restoration, restore_experience_and_stats, {999}},
    {rod::speed, speed<15, 30>, {99}},
    {rod::teleport_away, aim_teleport_away_beam, {25}},
    {rod::unlocking, aim_unlocking_beam, {16, 15}},
    {rod::light, shimmering_light, {9}},
    {rod::sleep_monster, aim_sleep_bolt, {18}},
    {rod::slow_monster, aim_slow_bolt, {20}},
    {rod::drain_life, bolt_of_power<aim_drain_life_bolt, 75>, {23}},
    {rod::polymorph, aim_polymorph_bolt, {25}},
    {rod::acid_bolt, beam_or_bolt<beam_percent, effect_type::acid, dice{6, 8}>, {12}},
    {rod::lightning_bolt, beam_or_bolt<beam_percent, effect_type::lightning, dice{3, 8}>, {11}},
    {rod::fire_bolt, beam_or_bolt<beam_percent, effect_type::fire, dice{8, 8}>, {15}},
    {rod::cold_bolt, beam_or_bolt<beam_percent, effect_type::cold, dice{5, 8}>, {13}},
    {rod::acid_ball, ball<effect_type::acid, 60, 2>, {27}},
    {rod::lightning_ball, ball<effect_type::lightning, 32, 2>, {23}},
    {rod::fire_ball, ball<effect_type::fire, 72, 2>, {30}},
    {rod::cold_ball, ball<effect_type::cold, 48, 2>, {25}},
    {rod::pandemonium, unleash_chaos_volley, {250}},
};

}  // namespace

const rod_row* find_rod_row(rod device) { return find_row(rods, device); }

}  // namespace duskmoor
