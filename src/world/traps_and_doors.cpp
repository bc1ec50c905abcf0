/*
 * Chooses traps and doors by chance and writes them into the grid's feature.
 */
#include "world/traps_and_doors.h"

#include "base/random/chance.h"
#include "world/grid.h"
#include "world/quests.h"

namespace duskmoor {

bool way_down_is_barred() { return depth_has_quest(current_depth) || current_depth >= bottom_depth; }

void plant_hidden_trap(position at) {
    if (fully_inside_level(at) && grid_is_bare_floor(at)) grid_set_feature(at, terrain::hidden_trap);
}

void reveal_trap_type(position at) {
    if (feature_at(at) != terrain::hidden_trap) return;
    terrain trap;
    do {
        // An offset of 0 gives the trap door itself. Where the way down is barred, that result is
        // rolled again, which leaves the other kinds equally likely.
        trap = terrain_after(terrain::trap_door, random_below(trap_kind_count));
    } while (trap == terrain::trap_door && way_down_is_barred());
    grid_set_feature(at, trap);
}

terrain random_locked_door() { return locked_door(randint(max_door_strength)); }

terrain random_stuck_door() { return jammed_door(random_between(0, max_door_strength)); }

void set_closed_door_at(position at) {
    // Of 400 rolls, 0 to 299 give a plain closed door, 300 to 398 a locked one, and 399 alone a
    // stuck one.
    const int roll = random_below(400);
    if (roll < 300) {
        grid_set_feature(at, terrain::closed_door);
    } else {
        grid_set_feature(at, roll < 399 ? random_locked_door() : random_stuck_door());
    }
}

}  // namespace duskmoor
