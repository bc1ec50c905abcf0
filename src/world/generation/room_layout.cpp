/*
 * Chooses where the rooms of a level go and of what type they are. Each attempt picks a random
 * block and, with a chance that grows with depth, walks a chain of fancier types before it falls
 * back on a simple room. All types pass through try_room_type, which checks depth and free blocks,
 * builds, and then records the result in the scratch data that the attempts share.
 */
#include "world/generation/room_layout.h"

#include <algorithm>
#include <initializer_list>

#include "base/options.h"
#include "base/random/chance.h"
#include "player/panel.h"
#include "world/generation/carving.h"
#include "world/generation/nests_and_pits.h"
#include "world/generation/rooms.h"
#include "world/generation/vaults.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using enum room_type;

// These are attempts, not rooms: one that finds its blocks taken builds nothing.
constexpr int room_attempts = 50;

/// A room is more than simple with a chance of the depth in so many.
constexpr int fancy_room_odds = 194;

struct room_rule {
    rectangle blocks;  ///< Counted from the chosen block.
    int least_depth;
    void (*build)(position centre);
};

// One row of three blocks, which is 11 rows by 33 columns.
constexpr rectangle three_blocks{0, -1, 0, 1};

// Looked up by room_type, so the entries must keep the order of that enumeration.
constexpr enum_array<room_type, room_rule, 8> room_type_table{{{
    {three_blocks, 1, simple_room},
    {three_blocks, 1, overlapping_room},
    {three_blocks, 3, cross_room_with_variants},
    {three_blocks, 3, inner_room_with_variants},
    {three_blocks, 5, nest_room},
    {three_blocks, 5, pit_room},
    {{0, -1, 1, 1}, 5, lesser_vault_room},
    {{-1, -2, 2, 3}, 10, greater_vault_room},
}}};

/// The types to try in turn, before a simple room, for a roll from 0 to 99 that is `below` this.
struct room_chain {
    int below;
    std::initializer_list<room_type> types;
};

// The bounds must rise and end at 100, or the walk in try_fancy_room could run off the table. A
// roll of 30 passes 10 and 25 and stops at 40, so it tries nest, pit, crossed, overlapping.
const room_chain room_chains[] = {
    {10, {greater_vault, lesser_vault, nest, pit, large, crossed, overlapping}},
    {25, {lesser_vault, nest, pit, large, crossed, overlapping}},
    {40, {nest, pit, crossed, overlapping}},
    {50, {pit, crossed, overlapping}},
    {55, {pit, overlapping}},
    {100, {overlapping}},
};

// Both ends are inclusive, and a strip too narrow for a whole block is left out: a height of 44
// gives rows 0 to 3.
rectangle level_blocks() { return {0, 0, level_height / block_size - 1, level_width / block_size - 1}; }

bool blocks_are_free(const level_build_scratch& scratch, const rectangle& blocks) {
    // Must come before the map is read: a three-block room chosen at column 0 would start at
    // column -1.
    if (blocks.clipped_to(level_blocks()) != blocks) return false;
    for (position block : grids_in(blocks)) {
        if (scratch.block_map[block.y][block.x]) return false;
    }
    return true;
}

/// 1 on a level that may have lesser vaults, 2 on one that may have greater ones too.
int vault_allowance() {
    if (depth_is_circle(current_depth)) return 0;
    // Each comparison adds one, so a greater vault needs a level larger than the panel both ways.
    return (level_height > panel_height) + (level_width > panel_width);
}

bool level_admits(room_type type) {
    if (type == greater_vault && vault_allowance() < 2) {
        report_building("Refusing a greater vault.");
        return false;
    }
    if (type == lesser_vault && vault_allowance() < 1) {
        report_building("Refusing a lesser vault.");
        return false;
    }
    return true;
}

bool try_fancy_room(level_build_scratch& scratch, position block) {
    const int roll = random_below(100);
    // Nothing hangs on this draw, but every later one of the level does.
    random_below(fancy_room_odds);
    const room_chain* chain = room_chains;
    while (roll >= chain->below) ++chain;
    // Stops at the first type that gets built, so a call never builds two rooms. If none fits, the
    // caller turns to a simple room.
    return std::any_of(chain->types.begin(), chain->types.end(), [&](room_type type) {
        return level_admits(type) && try_room_type(scratch, block, type);
    });
}

}  // namespace

bool try_room_type(level_build_scratch& scratch, position block, room_type type) {
    const room_rule& rule = room_type_table[type];
    const bool crowded = is_one_of(type, nest, pit);
    // Nests and pits share one flag: a level gets one or the other, once.
    if (current_depth < rule.least_depth || (crowded && scratch.nest_or_pit_built)) return false;

    const rectangle blocks{block.y + rule.blocks.top, block.x + rule.blocks.left,
                           block.y + rule.blocks.bottom, block.x + rule.blocks.right};
    if (!blocks_are_free(scratch, blocks)) return false;

    // The right and bottom blocks are inclusive, hence the + 1. Block row 0 with columns 0 to 2
    // gives row 11 / 2 = 5 and column 33 / 2 = 16, the middle of 11 by 33 grids.
    const position centre{(blocks.top + blocks.bottom + 1) * block_size / 2,
                          (blocks.left + blocks.right + 1) * block_size / 2};
    rule.build(centre);

    scratch.room_centres.push_back(centre);
    for (position taken : grids_in(blocks)) scratch.block_map[taken.y][taken.x] = true;
    scratch.nest_or_pit_built |= crowded;
    return true;
}

std::vector<position> build_rooms(bool simple_rooms_only) {
    level_build_scratch scratch;
    for (int attempt = 0; attempt < room_attempts; ++attempt) {
        position block = random_grid_in(level_blocks());
        // Moves the block to the middle of its group of three: 3, 4 and 5 all become 4.
        // Three-block rooms then either coincide or stay clear of each other. A result past the
        // last column is refused later by blocks_are_free.
        if (options.dungeon_align) block.x = block.x / 3 * 3 + 1;

        // At depth 97 this holds half the time, and from depth 194 on always.
        const bool fancy = !simple_rooms_only && random_below(fancy_room_odds) < current_depth;
        if (!fancy || !try_fancy_room(scratch, block)) try_room_type(scratch, block, simple);
    }
    return scratch.room_centres;
}

}  // namespace duskmoor
