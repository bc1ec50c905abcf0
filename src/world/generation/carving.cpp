/*
 * Sets the level's size and writes or picks grids on it for the level builders, working straight
 * on the shared grid.
 */
#include "world/generation/carving.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "player/panel.h"

namespace duskmoor {

void set_level_size(int height, int width) {
    level_height = height;
    level_width = width;
    // The chained assignment starts the panel at its furthest scroll position; a level exactly one
    // panel high gives 0 and cannot scroll.
    panel_row = panel_row_limit = (height - panel_height) / panel_row_step;
    panel_col = panel_col_limit = (width - panel_width) / panel_col_step;
}

void carve_block(const rectangle& block, terrain what) {
    for (position at : grids_in(block)) carve(at, what);
}

void carve_outline(const rectangle& block, terrain what) {
    for (int y = block.top; y <= block.bottom; ++y) {
        carve({y, block.left}, what);
        carve({y, block.right}, what);
    }
    for (int x = block.left; x <= block.right; ++x) {
        carve({block.top, x}, what);
        carve({block.bottom, x}, what);
    }
}

position random_grid_in(const rectangle& block) {
    const int y = random_between(block.top, block.bottom);
    const int x = random_between(block.left, block.right);
    return {y, x};
}

// Relies on the first four entries of `compass_directions` being the straight ones, as
// `random_below(4)` gives 0 to 3.
position random_cardinal_dir() { return offset_of(compass_directions[random_below(4)]); }

void report_building(std::string_view text) {
    if (options.debug_room) message_show(text);
}

}  // namespace duskmoor
