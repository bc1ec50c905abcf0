/*
 * Runs a random mishap whose nature depends on a roll that grows with the caller's strength. The
 * roll is compared with a table of ascending ceilings, and the first row that it does not exceed
 * supplies the function to call; a roll beyond the table brings the chain of curses. A separate
 * routine strips the player of his memory and moves him away.
 */
#include "magic/effects/wild_magic.h"

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/effects/curses.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/lighting.h"
#include "magic/effects/monster_effects.h"
#include "magic/effects/upheaval.h"
#include "magic/item_damage.h"
#include "magic/projection/aimed.h"
#include "magic/projection/nearby.h"
#include "magic/teleport.h"
#include "monsters/summoning.h"
#include "player/corruptions.h"
#include "world/grid.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

void crumble_and_lull(int) {
    tunnel_or_quake();
    sleep_monsters_around_player();
}

void burst_of_chaos(int strength) {
    // Strength 25 gives damage 30 and radius 3.
    aim_ball(effect_type::chaos, direction::none, strength + 5, strength / 10 + 1);
}

void summon_strange_swarm(int) {
    // Drawn once, before the loop, so that the eight calls bring the same kind.
    const summon_type kind = random_strange_kind();
    for (int call = 0; call < 8; ++call) summon_kind_near(player_position(), current_depth * 3 / 2, kind);
}

void reavers_and_curses(int) {
    summon_black_reavers();
    chain_of_curse_effects();
}

// `befall` is a plain function pointer, so a row can hold a named function or a lambda without
// captures, and each must accept the strength even if it ignores it.
struct mishap {
    int highest_roll;
    void (*befall)(int strength);
};

// Rows must stay in ascending order, since the first match wins. A row covers the rolls above its
// predecessor's ceiling: 11 after 8 takes 9, 10 and 11.
constexpr mishap mishaps[] = {
    {3, [](int) { teleport_player_by_distance(10); }},
    {6, [](int) { teleport_player_by_distance(100); }},
    {8, [](int) { teleport_player_by_distance(200); }},
    {11, [](int) { darken_surroundings(10, 3); }},
    {14,
     [](int) {
         light_surroundings(dice{2, 3}.roll(), 2);
     }},
    {15, [](int) { destroy_doors_traps_around_player(); }},
    {17, crumble_and_lull},
    {18, [](int) { sleep_monsters_around_player(); }},
    {20, [](int) { place_traps_around_player(); }},
    {22, [](int) { place_doors_around_player(); }},
    {25, [](int) { rouse_monsters(); }},
    {26, [](int) { shake_cave_at(player_position(), 5); }},
    {28, [](int) { add_random_corruption(); }},
    {30, [](int) { disenchant_random_equipment(); }},
    {31, [](int) { forget_item_feelings(); }},
    {32, burst_of_chaos},
    {33, [](int) { raise_walls_around_player(); }},
    {35, summon_strange_swarm},
    {37, [](int) { summon_random_horde(); }},
    {38, reavers_and_curses},
};

}  // namespace

summon_type random_strange_kind() {
    constexpr summon_type kinds[] = {summon_type::mold,           summon_type::bat,
                                     summon_type::quylthulg,      summon_type::vortex,
                                     summon_type::creeping_coins, summon_type::mimic};
    return random_element(kinds);
}

void random_chaos_effect(int strength) {
    int roll = randint(strength) + 1;
    roll += randint(8);
    for (const mishap& row : mishaps) {
        // A roll of 12 passes the ceilings 3, 6, 8 and 11 and stops at 14.
        if (roll <= row.highest_roll) return row.befall(strength);
    }
    // Only rolls above 38 get here.
    chain_of_curse_effects();
}

void wake_elsewhere(std::string_view awakening) {
    if (one_in(3)) {
        forget_item_feelings();
    } else {
        level_forget();
    }
    teleport_player_by_distance(100);
    // Comes after the teleport and on both branches, so the level is forgotten even when the first
    // roll took the item feelings instead.
    level_forget();
    if (!awakening.empty()) message_show(awakening);
    message_show("You can't remember a thing, or how you got here!");
}

}  // namespace duskmoor
