/*
 * Judges whether a grid may be rebuilt, and changes features so that memory and screen follow.
 */
#include "world/grid.h"

#include "objects/object_list.h"
#include "world/map_display.h"
#include "world/map_memory.h"

namespace duskmoor {

bool grid_is_alterable(position at) {
    const terrain what = feature_at(at);
    if (is_stairs(what) || what > terrain::solid_granite) return false;
    for (const object& item : objects_at(at)) {
        if (item.is_artefact()) return false;
    }
    return true;
}

void grid_set_feature(position at, terrain feature) {
    cell_at(at).feature = feature;
    // Memory comes before drawing, because walls are drawn only where they are remembered.
    remember_seen_grid(at);
    grid_redraw(at);
}

void clear_all_grids() {
    for (auto& row : grid_rows) row.fill({});
}

}  // namespace duskmoor
