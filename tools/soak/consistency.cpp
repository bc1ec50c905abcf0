/*
 * Recounts the state of the game from its raw tables and throws a `fault` at the first
 * disagreement with the recorded totals. One pass over the grids yields a census of monsters,
 * piles and flags; the checks of monsters and objects then compare it with their own lists, so
 * that grid and list must agree in both directions. The inventory, the stores, the character and
 * the global modes are tested after that. Nothing is repaired or changed.
 */
#include "soak/consistency.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "base/random/generator.h"
#include "base/terminal/term.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "objects/object_list.h"
#include "objects/stores/store.h"
#include "player/player.h"
#include "player/stats.h"
#include "player/targeting.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

// Both ends belong to the range.
constexpr bool lies_in(int value, int low, int high) { return value >= low && value <= high; }

void expect_range(std::string_view what, int value, int low, int high) {
    if (!lies_in(value, low, high)) throw fault("%s is %d, outside %d to %d", what, value, low, high);
}

void expect_count(std::string_view what, int recorded, int counted) {
    if (recorded != counted) throw fault("%s is recorded as %d but comes to %d", what, recorded, counted);
}

// Totals for a row or for the whole level. `flags` holds every bit that is set in at least one
// cell, so a single marked grid shows up in it.
struct grid_census {
    int monsters = 0;
    int piles = 0;
    std::uint8_t flags = 0;
};

/// This is most of the cost of a check, and stays inside one array: the sanitizers are spared it.
[[gnu::no_sanitize("address", "undefined")]] grid_census count_row(const grid_cell* cells, int width) {
    int monsters = 0;
    int piles = 0;
    std::uint8_t flags = 0;
    for (const grid_cell* cell = cells; cell != cells + width; ++cell) {
        // Adding the comparisons as 0 or 1 keeps the loop free of branches.
        monsters += cell->monster != 0;
        piles += cell->first_object != 0;
        flags |= cell->info;
    }
    return {monsters, piles, flags};
}

grid_census count_grids() {
    grid_census level;
    // Goes row by row, so that the pointer in `count_row` stays within the array of one row.
    for (int y = 0; y < level_height; ++y) {
        const grid_census row = count_row(grid_rows[y].data(), level_width);
        level.monsters += row.monsters;
        level.piles += row.piles;
        level.flags |= row.flags;
    }
    return level;
}

void check_border() {
    const auto check = [](position at) {
        if (!is_permanent_wall(feature_at(at))) throw fault("the border is open at %d,%d", at.y, at.x);
    };
    // The two loops share the corners, which are simply tested twice.
    for (int y = 0; y < level_height; ++y) check({y, 0}), check({y, level_width - 1});
    for (int x = 0; x < level_width; ++x) check({0, x}), check({level_height - 1, x});
}

void check_monster(const monster& creature) {
    // Builds the fault but leaves the throwing to the caller, so every complaint about a monster
    // carries the same details.
    const auto blame = [&](std::string_view what) {
        return fault("monster %d (race %d, at %d,%d, %d of %d hit points) %s", index_of(creature),
                     creature.race, creature.y, creature.x, creature.hp, creature.max_hp, what);
    };
    // This test must come first, since the next one looks up the grid at that position.
    if (!fully_inside_level(creature.at())) throw blame("is off the level");
    // Compares addresses: the grid has to lead back to this very entry of the list, not merely to
    // a monster of the same race.
    if (monster_at(creature.at()) != &creature) throw blame("is not on its grid");
    if (creature.at() == player_position()) throw blame("stands on the player");
    if (!lies_in(creature.hp, 0, creature.max_hp)) throw blame("has impossible health");
    if (!lies_in(creature.speed, 0, max_speed)) throw blame("has an impossible speed");
    // The smallest of the four is below zero exactly when at least one of them is.
    if (std::min({creature.sleep, creature.stun, creature.confusion, creature.fear}) < 0)
        throw blame("has a counter below zero");
}

void check_monsters(int occupied_grids) {
    checked_array<int, monster_race_count> alive;
    int count = 0;
    for (const monster& creature : live_monsters()) {
        check_monster(creature);
        ++alive[creature.race];
        ++count;
    }
    expect_count("the number of monsters", live_monster_count, count);
    // Every listed monster has been found on its own grid by now. A surplus of occupied grids
    // therefore means that some grid still names a monster that is not in the list.
    expect_count("the number of occupied grids", count, occupied_grids);

    // Starts at 1, leaving out entry 0 of the race table.
    for (race_index race = 1; race < monster_race_count; ++race) {
        const int recorded = monster_race_table[race].alive;
        if (recorded != alive[race])
            throw fault("race %d counts %d alive but has %d", race, recorded, alive[race]);
    }
    for (const monster_index watched : {target_monster, health_tracked_monster}) {
        // Only a value above zero is used as an index into the monster list; others name no
        // monster there.
        if (watched > 0 && !monster_list[watched].is_alive())
            throw fault("dead monster %d is watched", watched);
    }
}

void check_object(const object& item, std::string_view where) {
    // An object in use must not be empty, must have the type that its kind prescribes, and must
    // number from 1 to `max_quantity`.
    if (item.empty() || item.tval != item.kind_record().tval || !lies_in(item.number, 1, max_quantity))
        throw fault("%s lie %d of kind %d and type %d", where, item.number, item.kind, to_int(item.tval));
    if (item.is_any(object_type::wand, object_type::staff) && item.pval < 0)
        throw fault("%s lies a device of kind %d with %d charges", where, item.kind, item.pval);
}

using object_slots = std::bitset<object_list_size>;

/// Adds the objects of a pile to `linked`.
void check_pile(object_index head, monster_index carrier, position at, object_slots& linked) {
    for (const object& item : object_pile(head)) {
        check_object(item, "in a pile");
        // This also ends the walk over a pile that loops back on itself: the first object met
        // again throws.
        if (linked[index_of(item)]) throw fault("object %d is linked twice", index_of(item));
        // Objects in a monster's pile must name that monster as carrier. Those on the floor, with
        // carrier 0, must also record the grid where the pile lies.
        if (item.carrier != carrier || (carrier == 0 && item.at != at))
            throw fault("object %d is in the wrong pile, at %d,%d", index_of(item), at.y, at.x);
        linked.set(index_of(item));
    }
}

// Marks each object that can be reached from a monster or a grid, and then compares the marks with
// the list of live objects.
void check_objects(int grids_with_piles) {
    object_slots linked;
    for (const monster& creature : live_monsters())
        check_pile(creature.first_object, index_of(creature), creature.at(), linked);

    int count = 0;
    int piles = 0;
    for (const object& item : live_objects()) {
        ++count;
        if (item.carrier != 0) continue;
        if (!fully_inside_level(item.at)) throw fault("object %d is off the level", index_of(item));
        // Only the head of a floor pile starts a walk; the others are reached through it. One that
        // no pile leads to stays unmarked and is caught by the count below.
        if (cell_at(item.at).first_object != index_of(item)) continue;
        check_pile(index_of(item), 0, item.at, linked);
        ++piles;
    }
    expect_count("the number of objects", object_count, count);
    // With 5 live objects of which 4 were reached, this reports 5 recorded but 4 counted.
    expect_count("the number of objects in piles", count, static_cast<int>(linked.count()));
    // A grid whose first object is no longer live adds to the census but not to `piles`, so the
    // two differ.
    expect_count("the number of piles", piles, grids_with_piles);
}

void check_inventory() {
    int in_pack = 0;
    int worn = 0;
    int weight = 0;
    for (const object& item : carried_items()) {
        check_object(item, "in the inventory");
        weight += item.stack_weight();
        if (is_equipment_slot(slot_of(item))) {
            // Pack items must fill the slots from the first without a gap. With slots 0, 1 and 3
            // in use, the third item is expected in slot 2 and the fault names slot 3. Worn items
            // are merely counted, since equipment slots may be empty in between.
            ++worn;
        } else if (slot_of(item) != pack_slot(in_pack++)) {
            throw fault("the pack has a hole before slot %d", to_int(slot_of(item)));
        }
    }
    expect_count("the size of the pack", pack_count, in_pack);
    expect_count("the number of worn items", equipment_count, worn);
    expect_count("the carried weight", carried_weight, weight);
}

void check_stores() {
    for (const store& shop : store_list) {
        expect_range("the size of a stock", shop.stock_count, 0, stock_capacity);
        for (const object& ware : shop.wares()) check_object(ware, "in a store");
    }
}

void check_character() {
    // As an upper end this leaves just the lower one to be tested.
    constexpr int unlimited = std::numeric_limits<int>::max();

    if (!fully_inside_level(player_position())) throw fault("the player is off the level");
    expect_range("the depth", current_depth, town_depth, bottom_depth);
    expect_range("the character level", player.level, 1, player_level_limit);
    expect_range("health", player.hp, 0, player.max_hp);
    expect_range("mana", player.mana, 0, unlimited);  // Omnicide may overfill it.
    expect_range("experience", player.exp, 0, player.max_exp);
    expect_range("the most experience", player.max_exp, 0, experience_limit);
    expect_range("gold", player.gold, 0, unlimited);
    expect_range("food", player.food, 0, unlimited);
    for (const int counter : player.timed) expect_range("a timed effect", counter, 0, unlimited);
    for (const stat_id stat : all_stats) {
        // The point buy may leave a natural stat beyond either end of the usual scale.
        expect_range("a stat", player.stat_cur[stat], -unlimited,
                     std::max(player.stat_max[stat], lowest_stat));
        // Unlike the natural stat, the one in use may not fall below the lowest stat.
        expect_range("a stat in use", player.stat_use[stat], lowest_stat, unlimited);
    }
}

// Each entry pairs a name for the message with whether that mode is still on. They are global
// settings that have to be back at rest whenever the game waits for a command.
void check_modes_are_put_back(std::uint8_t grid_flags) {
    const std::pair<std::string_view, bool> modes[] = {
        {"a working mark of the grids", grid_cell{.info = grid_flags}.has(grid_flag::was_listed)},
        {"the quick generator", rng_quick_mode},
        {"the quiet recalculation", quiet_recalculation},
        {"the kind filter", kind_filter_hook != nullptr},
        {"the coin type", forced_coin_type != coin_type::by_depth},
        {"the filling of a chest", making_chest_contents},
        {"a monster's turn", acting_monster_index != 0},
        {"a sub-window", current_term != main_term()},
    };
    for (const auto& [name, is_on] : modes) {
        if (is_on) throw fault("%s was left in force", name);
    }
}

}  // namespace

void check_consistency() {
    // The census comes first because the checks of monsters and objects need its totals. The
    // border is tested outside the town and the stores inside it.
    const grid_census grids = count_grids();
    if (!in_town()) check_border();
    check_monsters(grids.monsters);
    check_objects(grids.piles);
    check_inventory();
    if (in_town()) check_stores();
    check_character();
    check_modes_are_put_back(grids.flags);
}

}  // namespace duskmoor
