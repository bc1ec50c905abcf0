/*
 * Builds one dungeon level by rolling its size and kind first, then digging the map, placing the
 * player, and last adding quest guardians, inhabitants and perhaps a ghost. The rolls steer the
 * later steps through arguments and through shared globals such as `level_theme` and
 * `level_rating`. Failing to place the player or a guardian returns a reason at once and leaves
 * the level half made, so the caller must empty it before another try.
 */
#include "world/generation/dungeon.h"

#include <utility>
#include <vector>

#include "base/options.h"
#include "base/random/chance.h"
#include "base/text/format.h"
#include "data/monster_race.h"
#include "monsters/ghost.h"
#include "monsters/population.h"
#include "monsters/summon_type.h"
#include "player/panel.h"
#include "world/generation/carving.h"
#include "world/generation/furnishing.h"
#include "world/generation/geology.h"
#include "world/generation/room_layout.h"
#include "world/generation/tunnels.h"
#include "world/level.h"
#include "world/map_memory.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

constexpr int ghost_rating = 10;

/// A theme is listed once for each chance in ten.
constexpr summon_type themes[] = {
    summon_type::symbol_o, summon_type::symbol_o, summon_type::symbol_o, summon_type::demon,
    summon_type::demon,    summon_type::devil,    summon_type::undead,   summon_type::undead,
    summon_type::dragon,   summon_type::spider,
};

void choose_size() {
    if ((one_in(3) && options.small_levels) || options.dungeon_small) {
        const int height = panel_height * randint(3);
        const int width = panel_width * randint(3);
        set_level_size(height, width);
        report_building("A 'small' dungeon level.");
        report_building(format_text("X:%d, Y:%d.", panel_col_limit, panel_row_limit));
    } else {
        set_level_size(max_level_height, max_level_width);
    }
}

bool roll_for_arena() { return one_in(15) && options.empty_levels && !depth_is_circle(current_depth); }

bool roll_for_destruction() {
    const bool by_chance =
        current_depth > 10 && one_in(18) && options.small_levels && !depth_is_circle(current_depth);
    return (by_chance || current_depth == last_circle_depth) && !depth_has_quest(current_depth);
}

void dig_map(bool arena, bool destroyed) {
    carve_block(level_bounds(), arena ? terrain::floor : terrain::granite);
    std::vector<position> room_centres = build_rooms(destroyed);
    // The border goes on after the rooms, so that a room reaching the edge cannot leave a gap in
    // it.
    carve_outline(level_bounds(), terrain::level_border);
    connect_rooms(std::move(room_centres));
    draw_mineral_veins();
    // Blasting comes before the staircases are placed, so that no blast can touch one.
    if (destroyed) destroy_level();
    scatter_staircases(terrain::down_stairs, random_between(3, 4), 3);
    scatter_staircases(terrain::up_stairs, random_between(1, 2), 3);
}

bool place_quest_guardians() {
    quest& task = quest_table[*quest_index_here()];
    const monster_race& guardian = monster_race_table[task.race];
    task.killed = 0;
    // The reference to the race shows `alive` as it currently stands, so guardians alive
    // beforehand count towards the quest and fewer are placed.
    for (int placed = 0; placed < task.to_kill && guardian.alive < task.to_kill; ++placed) {
        if (!resurrect_quest_guardian(task.race)) return false;
    }
    return true;
}

void try_to_raise_ghost(int tries) {
    for (; tries > 0; --tries) {
        if (!raise_ghost_from_bone_file()) continue;
        level_rating += ghost_rating;
        level_is_special = true;
        return;
    }
}

}  // namespace

std::optional<std::string_view> make_dungeon_level() {
    if (current_depth >= first_circle_depth && one_in(50)) level_theme = random_element(themes);
    choose_size();
    const bool arena = roll_for_arena();
    if (arena) report_building("Arena level.");
    const bool destroyed = roll_for_destruction();
    const bool guarded = depth_has_quest(current_depth);
    // The flag is set before `dig_map` and `populate_level`, so that it already holds when they
    // create monsters.
    if (guarded) monster_race_table[quest_race_here()].flags.set(race_flag::GUARDIAN);

    dig_map(arena, destroyed);
    if (!find_player_spot()) return "could not place player";
    if (guarded && !place_quest_guardians()) return "could not place guardian";

    populate_level();
    // An arena is usually shown at once: at depth 40 the chance is 4/5 plus 1/5 of 60%, or 92%.
    // From depth 100 on the second roll never helps.
    if (arena && (!one_in(5) || randint(100) > current_depth)) level_reveal();
    try_to_raise_ghost(destroyed ? 11 : 1);
    return std::nullopt;
}

}  // namespace duskmoor
