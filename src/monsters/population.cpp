/*
 * Puts new monsters on a level by finding a bare floor grid, drawing a race for it and handing
 * both to the creation and summoning code. A random arrival becomes a horde, a monster of the
 * level's theme or a plain draw with its company. The horde passes its symbol to the summoning
 * code through the shared `horde_symbol`. A draw that finds no race gives 0, which is tested
 * before anything is created.
 */
#include "monsters/population.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/race_choice.h"
#include "monsters/summoning.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

constexpr int horde_race_draws = 999;
constexpr int least_guardian_distance = 16;

// Redraws uniques and races with escorts; 0 means that a draw found nothing or that the tries ran
// out.
race_index choose_horde_race() {
    for (int draw = 0; draw < horde_race_draws; ++draw) {
        const race_index race = choose_race_for_level(monster_level);
        if (race == 0) break;
        if (!monster_race_table[race].has_any({race_flag::UNIQUE, race_flag::ESCORTS})) return race;
    }
    return 0;
}

bool is_bare_floor_beyond(position grid, int distance) {
    return grid_is_bare_floor(grid) && grid_distance(grid, player_position()) > distance;
}

}  // namespace

bool create_random_monster_at(position grid, monster_arrival how) {
    const race_index race = choose_race_for_level(monster_level);
    return race != 0 && create_monster_with_company(grid, race, how);
}

bool create_random_monster_away(int distance, bool asleep) {
    const auto grid = find_random_grid(
        level_bounds(), [distance](position at) { return is_bare_floor_beyond(at, distance); });
    if (!grid) {
        if (options.debug_xtra || options.debug_hear) {
            message_show("Warning! Could not allocate a new monster. Small level?");
        }
        return false;
    }

    // The deeper the level, the likelier a horde.
    if (randint(5000) <= current_depth) {
        if (!create_monster_horde(*grid)) return false;
        if (options.debug_hear) message_show("Monster horde.");
        return true;
    }
    // Rolls of 6 to 9 out of 0 to 9 call the theme, so 4 in 10.
    if (level_has_theme() && random_below(10) > 5) return summon_kind_near(*grid, current_depth, level_theme);
    return create_random_monster_at(*grid, {.asleep = asleep, .group = true});
}

bool create_monster_horde(position grid) {
    const race_index race = choose_horde_race();
    if (race == 0 || !create_monster_with_company(grid, race)) return false;

    // The horde gathers around the last of the leader's escorts, if it has any.
    const position centre = last_created_monster != 0 ? monster_list[last_created_monster].at() : grid;
    // Must be set before the summons below, because `summon_type::kin` matches on this symbol.
    horde_symbol = monster_race_table[race].default_char;
    for (int left = random_between(6, 15); left > 0; --left) {
        summon_kind_near(centre, current_depth, summon_type::kin);
    }
    return true;
}

bool resurrect_quest_guardian(race_index race) {
    monster_race& guardian = monster_race_table[race];
    if (guardian.max_alive == 0) {
        guardian.max_alive = 1;
        message_show("Resurrecting guardian to fix corrupted savefile...");
    }
    // The test itself creates the guardian, so a grid that passes already holds it. The distance
    // is reduced by one because the helper wants strictly more.
    const auto place_guardian = [race](position at) {
        return is_bare_floor_beyond(at, least_guardian_distance - 1) && create_monster_with_company(at, race);
    };
    return find_random_grid(level_bounds(), place_guardian).has_value();
}

}  // namespace duskmoor
