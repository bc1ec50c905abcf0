/*
 * Strikes the player with curses, ruins worn gear and fires random elemental volleys.
 * chain_of_curse_effects throws a 27-sided die one or more times through strike_with_curse, which
 * walks the misfortunes table, while a bool passed along the chain limits the sapping of every
 * stat to once. summon_random_horde is both an entry of that table and an effect of its own. The
 * two black aura functions share blast_with_black_aura, which wipes the item, and then write their
 * penalties over the zeros it leaves.
 */
#include "magic/effects/curses.h"

#include <array>
#include <optional>
#include <utility>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/effects/item_magic.h"
#include "magic/effects/monster_effects.h"
#include "magic/projection/aimed.h"
#include "magic/stat_changes.h"
#include "monsters/summon_type.h"
#include "monsters/summoning.h"
#include "objects/inventory.h"
#include "objects/naming.h"
#include "player/experience.h"
#include "player/pending_work.h"
#include "player/targeting.h"
#include "player/timed_effects.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

constexpr int black_reaver_level = 100;

// Rows must stay in rising order of highest_roll, since the search takes the first row that the
// roll does not exceed. A roll of 5 passes 2 and 4 and stops at 6, the hounds.
struct horde_row {
    int highest_roll;
    summon_type kind;
};

constexpr horde_row horde_rows[] = {
    {2, summon_type::ant},           {4, summon_type::spider},       {6, summon_type::hound},
    {8, summon_type::hydra},         {10, summon_type::devil},       {12, summon_type::undead},
    {14, summon_type::dragon},       {16, summon_type::demon},       {17, summon_type::nothing},
    {19, summon_type::unique},       {21, summon_type::high_undead}, {23, summon_type::high_dragon},
    {25, summon_type::black_reaver},
};

constexpr auto chaos_effect_types = [] {
    using enum effect_type;
    // The array takes its size from this list, and the lambda keeps the `using enum` names out of
    // the rest of the namespace.
    return std::array{lightning, poison,         acid,       cold,      fire,     magic_missile,
                      arrow,     plasma,         holy_fire,  water,     light,    darkness,
                      force,     inertia,        mana,       meteor,    ice,      chaos,
                      nether,    disenchantment, shards,     sound,     nexus,    confusion,
                      time,      gravity,        shard_ball, radiation, hellfire, disintegration};
}();

void summon_horde_member() {
    // Depth shifts the whole range upwards: at depth 40 the roll runs from 3 to 28, so ants no
    // longer come.
    const int roll = randint(26) + current_depth / 20;
    for (const horde_row& row : horde_rows) {
        if (roll > row.highest_roll) continue;
        summon_kind_near(player_position(),
                         row.kind == summon_type::black_reaver ? black_reaver_level : current_depth,
                         row.kind);
        return;
    }
    // Rolls above the last row end here, with a level beyond the current depth: 65 at depth 40.
    summon_kind_near(player_position(), current_depth * 3 / 2 + 5, summon_type::any);
}

void stir_monsters() { rouse_monsters(); }

void summon_one_monster() { summon_kind_near(player_position(), current_depth, summon_type::any); }

void sap_life() {
    message_show("You feel your life draining away...");
    drain_experience(player.exp / 16);
}

void petrify() {
    const bool free_to_act = player.has(object_flag::FREE_ACT);
    // Only a player with free action gets a saving throw at all; failing it still shortens the
    // paralysis to at most 3 instead of 13.
    if (free_to_act && randint(100) < player.skill_save) return;
    message_show("You feel like a statue!");
    extend_timed(timed::paralyzed, randint(free_to_act ? 3 : 13));
}

void sap_one_stat() { lower_stat_unless_sustained(random_element(all_stats)); }

void cloud_memory() {
    message_show("Huh? Who am I? What am I doing here?");
    forget_item_feelings();
}

// The faces in the table add up to 24, which leaves 25 to 27 for the two cases after the loop in
// strike_with_curse. Changing one count shifts every later entry and those cases too.
struct misfortune {
    int faces;  ///< Of the 27 of the curse's die.
    void (*strike)();
};

/// Each of these drags the next behind it one time in six.
constexpr misfortune misfortunes[] = {
    {5, stir_monsters}, {3, summon_random_horde}, {4, summon_one_monster}, {3, sap_life},
    {5, petrify},       {3, sap_one_stat},        {1, cloud_memory},
};

void sap_every_stat() {
    for (const stat_id stat : all_stats) {
        // The stat is hit at least once, and each hit brings another half the time.
        do {
            lower_stat_unless_sustained(stat);
        } while (one_in(2));
    }
}

/// One throw of the curse's die. Only the first throw that would sap every stat does so.
void strike_with_curse(bool& stats_sapped) {
    // Each entry takes its faces off the roll, and the first to bring it to zero or below strikes.
    // A 10 becomes 5, 2 and then -2, so one monster is summoned; from there the roll stays
    // negative, and each later entry needs a one in six chance or the throw ends.
    int roll = randint(27);
    bool chained = false;
    for (const misfortune& next : misfortunes) {
        roll -= next.faces;
        if (roll > 0) continue;
        if (chained && !one_in(6)) return;
        next.strike();
        chained = true;
    }
    // A positive remainder means that no entry struck: 25 leaves 1, while 26 and 27 leave 2 and 3.
    if (roll == 1) summon_black_reavers();
    if (roll > 1 && !std::exchange(stats_sapped, true)) sap_every_stat();
}

/// Strips an item of all its worth; false when it resists.
bool blast_with_black_aura(object& item, std::string_view what, ego_id ruin) {
    // The name is taken before the wipe, so that the message still shows what the item was.
    const std::string name = build_object_name(item, article::without);
    if (item.is_artefact() && percent_chance(50)) {
        message_show_formatted(
            "A terrible black aura tries to surround your %s, but your %s resists the effects!", what, name);
        return false;
    }
    message_show_formatted("A terrible black aura blasts your %s!", name);
    item.name1 = {};
    item.name2 = ruin;
    item.to_h = item.to_d = item.to_a = item.ac = 0;
    item.damage_dice = item.damage_sides = 0;
    item.extra_flags = {};
    item.ident.set({ident_flag::cursed, ident_flag::broken});
    // The flags it loses may have been the glow of the item.
    request(UPDATE_BONUSES, UPDATE_LIGHT_RADIUS, UPDATE_MANA, WINDOW_PACK, WINDOW_GEAR, WINDOW_CHARACTER);
    return true;
}

// Gives -2 to -10.
int roll_black_aura_penalty() { return -dice{2, 5}.roll(); }

}  // namespace

void summon_black_reavers() {
    const int count = randint(6) + current_depth / 50;
    for (int i = 0; i < count; ++i)
        summon_kind_near(player_position(), black_reaver_level, summon_type::black_reaver);
}

void summon_random_horde() {
    // The size is rolled anew before each member, which makes large hordes rare.
    for (int i = 0; i < randint(9) + current_depth / 40; ++i) summon_horde_member();
}

void unleash_chaos_volley() {
    const effect_type type = random_element(chaos_effect_types);
    const bool beams = one_in(4);
    const auto fire = [&](direction way, int damage, int radius) {
        return beams ? aim_beam(type, way, damage) : aim_ball(type, way, damage, radius);
    };

    // One volley in six goes every way; of the rest a third become one large ball, which ignores
    // `beams`, and the others need a direction. If the player gives none, nothing is fired.
    if (one_in(6)) {
        for (const direction way : keypad_directions) fire(way, 75, 2);
    } else if (one_in(3)) {
        aim_ball(type, direction::none, 300, 8);
    } else if (const std::optional<direction> way = ask_aim_direction()) {
        fire(*way, 150, player.level / 35 + 3);
    }
}

void chain_of_curse_effects() {
    // Declared outside the loop so that it outlasts a single throw.
    bool stats_sapped = false;
    do {
        strike_with_curse(stats_sapped);
    } while (one_in(3));
}

bool black_aura_on_weapon() {
    object& weapon = inventory[slot::weapon];
    if (weapon.empty()) return false;
    if (blast_with_black_aura(weapon, "weapon", ego_id::ruined_weapon)) {
        weapon.to_h = roll_black_aura_penalty();
        weapon.to_d = roll_black_aura_penalty();
    }
    // An artefact that resisted also gives true: the result tells only that there was a weapon to
    // attack.
    return true;
}

bool black_aura_on_armour() {
    object& armour = inventory[slot::body];
    if (armour.empty()) return false;
    if (blast_with_black_aura(armour, "armour", ego_id::ruined_armour))
        armour.to_a = roll_black_aura_penalty();
    return true;
}

}  // namespace duskmoor
