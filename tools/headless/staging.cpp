/*
 * Clears the level, or rebuilds it as a single room by writing its grids directly. Monsters and
 * objects go before the grids are wiped, and the player is placed once the new terrain stands.
 * Redraws are only requested here.
 */
#include "headless/staging.h"

#include "monsters/monster_list.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {

void empty_the_level() {
    clear_object_list();
    for (monster& creature : live_monsters()) remove_monster(creature, false);
    remove_non_allied_monsters();
    request(REDRAW_MAP);
}

void carve_lone_room(int height, int width) {
    empty_the_level();
    drop_player_light();
    drop_player_view();
    clear_all_grids();

    const position middle{level_height / 2, level_width / 2};
    // A height of 4 gives rows from 2 above the middle to 1 below it; 5 gives 2 on either side.
    const position corner = middle - position{height / 2, width / 2};
    const rectangle room{corner.y, corner.x, corner.y + height - 1, corner.x + width - 1};
    for (const position at : grids_in(level_bounds())) {
        grid_cell& cell = cell_at(at);
        cell.feature = !fully_inside_level(at) ? terrain::level_border
                       : room.contains(at)     ? terrain::floor
                                               : terrain::granite;
        // Grown by one so that the surrounding walls are lit as part of the room too.
        if (room.grown(1).contains(at)) cell.set(grid_flag::room, grid_flag::glowing);
    }

    set_player_position(middle);
    keep_player_on_panel();
    request(terrain_changed, REDRAW_MAP);
}

}  // namespace duskmoor
