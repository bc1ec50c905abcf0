/*
 * Keeps a monster's own position and the index stored in its grid cell in step when it moves or
 * trades places.
 */
#include "monsters/relocation.h"

#include "monsters/monster_list.h"
#include "monsters/visibility.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {

void move_monster_to(monster& mover, position destination) {
    const position origin = mover.at();
    cell_at(origin).monster = 0;
    cell_at(destination).monster = static_cast<std::int16_t>(index_of(mover));
    mover.set_position(destination);
    refresh_monster_visibility(mover, true);
    grid_redraw(origin);
    grid_redraw(destination);
}

void swap_monsters(monster& mover, monster& other) {
    const position origin = mover.at();
    mover.set_position(other.at());
    // Clears the cell that other leaves, so mover, whose position already names that cell, must be
    // written into it afterwards.
    move_monster_to(other, origin);
    move_monster_to(mover, mover.at());
}

}  // namespace duskmoor
