/*
 * Puts new monsters on the level, singly, with company or by breeding. Each way leads to
 * create_monster_at, which checks the grid and the race, takes a slot in the monster list, rolls
 * the monster's values and enters it in the counts. Escorts and groups are built by calling it
 * repeatedly, and they may come out smaller than planned when grids are refused. The race's count
 * of living monsters ties the calls together, since it is raised at each success and read before
 * the next.
 */
#include "monsters/creation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/race_choice.h"
#include "monsters/visibility.h"
#include "objects/object_list.h"
#include "world/game_state.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

constexpr int escort_attempts = 50;
constexpr int escort_reach = 3;
constexpr int breeding_attempts = 18;
constexpr int generation_limit = UINT8_MAX;
constexpr int wasteland_radius = 15;

/// A guardian appears only on the level of its quest, and no more often than it is left to be killed.
bool quest_wants_guardian(race_index race) {
    // This test comes first because the quest index is dereferenced on the next line. With 5 to
    // kill and 3 killed, a guardian may appear while fewer than 2 are alive.
    if (!depth_has_quest(current_depth)) return false;
    const quest& here = quest_table[*quest_index_here()];
    return here.race == race && monster_race_table[race].alive < here.to_kill - here.killed;
}

bool race_may_appear(race_index index) {
    const monster_race& race = monster_race_table[index];
    // Index 0 stands for no race, which is also how choose_escort_race can report that it found
    // nothing.
    if (index == 0 || !race.is_defined()) return false;
    if (race.is_unique() && race.alive >= race.max_alive) return false;
    return !race.has_any({race_flag::GUARDIAN, race_flag::ALWAYS_GUARD}) || quest_wants_guardian(index);
}

void rate_danger(const monster_race& race) {
    const int out_of_depth = race.level - current_depth;
    // A race of level 30 at depth 25 adds 5 to the rating, or 10 if it is unique; a race at or
    // above its depth adds nothing.
    if (out_of_depth > 0) level_rating += race.is_unique() ? 2 * out_of_depth : out_of_depth;

    if (!options.debug_hear) return;
    if (out_of_depth > 0) {
        message_show_formatted("Deep %s (%s).", race.is_unique() ? "Unique" : "Monster", race.name());
    } else if (race.is_unique()) {
        message_show_formatted("Unique (%s).", race.name());
    }
}

monster_allegiance starting_allegiance(const monster_race& race, bool ally) {
    // Neutral races stay neutral even when an ally was asked for.
    if (race.has(race_flag::NEUTRAL)) return monster_allegiance::neutral;
    return ally ? monster_allegiance::ally : monster_allegiance::hostile;
}

/// Gives a monster of a known race what chance has to say about it.
void roll_monster(monster& creature, bool asleep) {
    const monster_race& race = race_of(creature);
    // A race whose sleep value is 0 arrives awake even if the caller asked for a sleeper.
    if (asleep && race.sleep != 0)
        creature.sleep = sleep_fixed_factor * race.sleep + randint(sleep_rolled_factor * race.sleep);

    const dice life = race.hit_point_dice();
    creature.max_hp = std::max(1, race.has(race_flag::FORCE_MAXHP) ? life.max() : life.roll());
    creature.hp = creature.max_hp;

    const int speed_spread = race.is_unique() ? 0 : energy_cost(race.speed) / 10;
    set_monster_speed(creature, random_near(race.speed, speed_spread));
    // The start lies between a full turn's cost and one point short of energy_to_act, so a
    // newcomer is never ready at once, and monsters made together do not all act in step.
    creature.energy = energy_to_act - full_turn_cost + random_below(full_turn_cost);
}

/// Enters a new monster in the counts and the pending work of the level.
void enlist_monster(monster& creature) {
    monster_race& race = race_of(creature);
    if (race.has(race_flag::FORCE_SLEEP)) {
        creature.move_flags.set(move_flag::spells_held);
        monster_marks_pending = true;
    }
    if (index_of(creature) < acting_monster_index) creature.move_flags.set(move_flag::skip_pass);
    refresh_monster_visibility(creature, true);

    // race_may_appear and quest_wants_guardian read this count, so without it a second copy of a
    // unique could be placed.
    ++race.alive;
    if (race.has(race_flag::MULTIPLY)) ++breeder_count;
    if (race.has(race_flag::ATTR_MULTI)) shimmer_pending = true;
}

/// In the last circle nothing stands where a monster has come.
void lay_waste_around(position centre) {
    for (position grid : grids_in(rectangle::around(centre, wasteland_radius).clipped_to(level_interior()))) {
        // The rectangle is only the outer bound; the distance test cuts it down to a disc.
        if (grid_distance(centre, grid) > wasteland_radius || !grid_is_alterable(grid)) continue;
        delete_objects_at_grid(grid);
        grid_cell& cell = cell_at(grid);
        cell.clear(grid_flag::remembered, grid_flag::glowing, grid_flag::vault, grid_flag::room);
        cell.feature = terrain::floor;
    }
}

/// The size of a group, its leader included: smaller above the race's depth and larger below it.
int roll_group_size(const monster_race& race) {
    const int size = randint(13);
    // A race of level 20 at depth 15 loses up to 5 from its roll, so the result can be zero or
    // negative. create_monster_group then adds nobody to the leader.
    if (race.level > current_depth) return size - randint(race.level - current_depth);
    // The bonus is capped at 12: a race of level 5 at depth 40 can reach 13 + 12 = 25.
    if (race.level < current_depth) return size + std::min(randint(current_depth - race.level), 12);
    return size;
}

race_index choose_escort_race(race_index leader) {
    const monster_race& race = monster_race_table[leader];
    if (race.escort > 0) return race.escort;
    // The kin filter looks for relatives of kin_race, so this must be set before the choice. The
    // filter is scoped to end with this function and so does not affect later choices.
    kin_race = leader;
    const scoped_race_filter kin(race_filter_kin);
    return choose_race_for_level(race.level);
}

void create_escorts(position leader_grid, race_index leader, monster_arrival how) {
    for (int attempt = 0; attempt < escort_attempts; ++attempt) {
        const auto grid = random_spot_near(leader_grid, escort_reach);
        // The race is chosen anew at each attempt, so one leader can have mixed escorts. A refused
        // grid uses up its attempt.
        const race_index escort = choose_escort_race(leader);
        if (escort == 0) return;
        if (!grid || !grid_free_for_race(*grid, escort)) continue;

        create_monster_at(*grid, escort, how);
        if (monster_race_table[escort].has(race_flag::FRIENDS) ||
            monster_race_table[leader].has(race_flag::ESCORTS)) {
            create_monster_group(*grid, escort, how);
        }
    }
}

monster* create_child(const monster& parent, bool ally) {
    for (int attempt = 0; attempt < breeding_attempts; ++attempt) {
        const auto grid = random_spot_near(parent.at(), 1);
        if (!grid || !grid_free_for_race(*grid, parent.race)) continue;
        // The first free grid settles the matter, whether or not the child can be placed. The
        // child is looked up by its grid because last_created_monster may already be one of its
        // escorts.
        return create_monster_with_company(*grid, parent.race, {.ally = ally}) ? monster_at(*grid) : nullptr;
    }
    return nullptr;
}

}  // namespace

bool create_monster_at(position grid, race_index race, monster_arrival how) {
    if (!grid_free_for_race(grid, race) || grid_is_warded(grid) || !race_may_appear(race)) return false;
    rate_danger(monster_race_table[race]);

    last_created_monster = allocate_monster_slot();
    if (last_created_monster == 0) return false;
    cell_at(grid).monster = static_cast<std::int16_t>(last_created_monster);

    monster& creature = monster_list[last_created_monster];
    // The race goes in first, since the steps below find the race's record through the monster.
    creature.race = race;
    creature.set_position(grid);
    creature.generation = 1;
    creature.allegiance = starting_allegiance(race_of(creature), how.ally);
    roll_monster(creature, how.asleep);
    enlist_monster(creature);

    if (current_depth == last_circle_depth) lay_waste_around(grid);
    return true;
}

void create_monster_group(position leader, race_index race, monster_arrival how) {
    const int size = roll_group_size(monster_race_table[race]);
    // Setting the rating to itself changes nothing now, but the old value comes back at the end of
    // the scope and wipes out what the members added.
    const scoped_value only_the_leader_is_rated(level_rating, level_rating);

    std::vector<position> placed{leader};
    // The group spreads outwards, nearest members first, until it is full or no neighbouring grid
    // will take another. The index is needed because the list grows during the walk. The leader
    // counts towards the size, so a size of 1 adds nobody.
    for (std::size_t expanded = 0; expanded < placed.size(); ++expanded) {
        for (position grid : neighbours(placed[expanded])) {
            if (std::ssize(placed) >= size) return;
            if (create_monster_at(grid, race, how)) placed.push_back(grid);
        }
    }
}

bool create_monster_with_company(position grid, race_index race, monster_arrival how) {
    if (!create_monster_at(grid, race, how)) return false;
    const monster_race& leader = monster_race_table[race];
    if (leader.has(race_flag::ESCORT)) create_escorts(grid, race, how);
    if (how.group && leader.has(race_flag::FRIENDS)) create_monster_group(grid, race, how);
    return true;
}

bool breed_monster(monster& parent, offspring child) {
    monster* born = create_child(parent, child.ally);
    // The parent's generation rises even if no child was born, and the child gets the raised
    // value: a parent of generation 1 becomes 2, as does its child. The cap holds 255 at 255.
    parent.generation = std::min(parent.generation + 1, generation_limit);
    if (!born) return false;

    born->generation = parent.generation;
    if (child.clone) born->learned_defences.set(learned_defence::clone_mark);
    return true;
}

}  // namespace duskmoor
