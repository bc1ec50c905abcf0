/*
 * Keeps what the player knows of the level: a remembered flag on each grid and a seen mark on
 * objects. remember_seen_grid adds to this one grid at a time, while level_reveal and
 * map_surroundings add in bulk and level_forget wipes it. The bulk routines change the flags first
 * and then request the redraws that show the result.
 */
#include "world/map_memory.h"

#include "base/options.h"
#include "base/random/chance.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// Ground with nothing on it to remember, as far as the player can tell.
bool is_plain_ground(terrain what) { return what <= terrain::hidden_trap; }

/// Magic mapping shows these only where they border on something else. Shop entrances, the Pattern and
/// water are among them.
bool maps_as_wall(terrain what) { return what >= terrain::secret_door; }

// Plain ground counts only when an option asks for it. Other features must be visible, so a wall
// that glows on its far side alone is not learned.
bool worth_remembering(position at) {
    const grid_cell& cell = cell_at(at);
    if (is_plain_ground(cell.feature)) {
        return (options.view_torch_grids && cell.has(grid_flag::torch_lit)) ||
               (options.view_perma_grids && cell.has(grid_flag::glowing));
    }
    return grid_visible_to_player(at);
}

void set_floor_objects_seen(bool seen) {
    for (object& item : live_objects()) {
        // A carrier of 0 means the object lies on the floor; carried ones keep their mark.
        if (item.carrier == 0) item.seen = seen;
    }
}

}  // namespace

bool is_remembered(position at) { return cell_at(at).has(grid_flag::remembered); }

void remember_seen_grid(position at) {
    grid_cell& cell = cell_at(at);
    if (!cell.is_lit_in_view() || player.is(timed::blind)) return;
    for (object& item : objects_at(at)) item.seen = true;
    if (!cell.has(grid_flag::remembered) && worth_remembering(at)) cell.set(grid_flag::remembered);
}

void level_reveal() {
    set_floor_objects_seen(true);
    const bool remember_ground = options.view_perma_grids && !options.view_torch_grids;
    for (position centre : grids_in(level_interior())) {
        // Walls are never centres. They are lit and remembered only as part of the 3 by 3 block
        // around an open grid, so the inside of solid rock stays unknown.
        if (maps_as_wall(feature_at(centre))) continue;
        for (position at : grids_in(rectangle::around(centre, 1))) {
            grid_cell& cell = cell_at(at);
            cell.set(grid_flag::glowing);
            if (remember_ground || !is_plain_ground(cell.feature)) cell.set(grid_flag::remembered);
        }
    }
    request(UPDATE_MONSTERS, REDRAW_MAP, WINDOW_OVERHEAD);
}

void level_forget() {
    for (position at : grids_in(level_bounds())) cell_at(at).clear(grid_flag::remembered);
    set_floor_objects_seen(false);
    // A view or light update calls remember_seen_grid only for grids that join its list. The old
    // lists must therefore be dropped too, or grids still in sight would stay forgotten.
    request(UPDATE_FORGET_VIEW, UPDATE_FORGET_LIGHT, UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTERS, REDRAW_MAP,
            WINDOW_OVERHEAD);
}

void map_surroundings() {
    rectangle area = panel_area();
    area.top -= randint(10);
    area.bottom += randint(10);
    area.left -= randint(20);
    area.right += randint(20);

    // Clipping to the interior keeps all neighbours of a centre within the level, even when the
    // random margin reaches past its edge.
    for (position centre : grids_in(area.clipped_to(level_interior()))) {
        if (maps_as_wall(feature_at(centre))) continue;
        if (!is_plain_ground(feature_at(centre))) cell_at(centre).set(grid_flag::remembered);
        for (position at : neighbours(centre)) {
            if (maps_as_wall(feature_at(at))) cell_at(at).set(grid_flag::remembered);
        }
    }
    request(REDRAW_MAP, WINDOW_OVERHEAD);
}

}  // namespace duskmoor
