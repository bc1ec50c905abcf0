/*
 * Shrinks the level threefold in each direction and draws it in a frame. Building a reduced_map
 * looks at every grid, keeps the most important look for each cell, then adds the frame.
 * reduced_map_draw centres the result and returns the player's place on the screen, where
 * reduced_map_command puts the cursor while it waits for a key.
 */
#include "world/reduced_map.h"

#include "base/checked_array.h"
#include "base/input/read_key.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "data/feature.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

/// Each cell of the reduced map stands for so many rows and columns.
constexpr int map_scale = 3;

struct look_priority {
    terrain feature;
    int priority;
};

// The higher number wins a cell. Unlisted looks, at 20, cover a treasure vein at 19 but give way
// to stairs at 25.
constexpr look_priority reduced_map_priority[] = {
    {terrain::nothing, 2},          {terrain::floor, 5},           {terrain::secret_door, 10},
    {terrain::quartz, 11},          {terrain::magma, 12},          {terrain::rubble, 13},
    {terrain::open_door, 15},       {terrain::broken_door, 15},    {terrain::closed_door, 17},
    {terrain::quartz_treasure, 19}, {terrain::magma_treasure, 19}, {terrain::up_stairs, 25},
    {terrain::down_stairs, 25},
};

/// Of creatures, objects and whatever else is not listed.
constexpr int default_priority = 20;

// Compares glyphs, since a gathered look no longer tells its terrain. Anything drawn just like a
// listed feature gets that feature's priority, and the first match in the table counts.
int priority_of(glyph look) {
    for (const auto& [feature, priority] : reduced_map_priority) {
        if (feature_table[feature].shown_glyph() == look) return priority;
    }
    return default_priority;
}

/// The level scaled down, inside a frame.
class reduced_map {
public:
    // The frame lies one cell beyond the cell of the level's last grid, hence the added {1, 1}.
    reduced_map() : last_(cell_of({level_height - 1, level_width - 1}) + position{1, 1}) {
        gather_looks();
        draw_frame();
    }

    // Row and column 0 belong to the frame, so grid rows 0 to 2 fall in cell row 1 and grid row 3
    // starts cell row 2.
    static position cell_of(position grid) { return {grid.y / map_scale + 1, grid.x / map_scale + 1}; }

    /// The frame's bottom right corner.
    position last() const { return last_; }

    glyph look_at(int row, int column) const { return cells_[row][column].look; }

private:
    struct map_cell {
        glyph look{colour::white, ' '};
        // Lower than any priority in use, so the first grid gathered always replaces the blank.
        int priority = 0;
    };

    void gather_looks() {
        // Both options are held at false while looks are gathered, because priority_of recognises
        // features by their plain glyphs.
        const scoped_value plain_floors(options.view_special_lite, false);
        const scoped_value plain_walls(options.view_granite_lite, false);
        for (int x = 0; x < level_width; ++x) {
            for (int y = 0; y < level_height; ++y) {
                const glyph look = grid_appearance({y, x}).top;
                const int priority = priority_of(look);
                const position at = cell_of({y, x});
                // On a tie the earlier grid stays, and columns are scanned from the left, each
                // from the top. A block with floor (5), an open door (15) and a closed door (17)
                // shows the closed door.
                if (priority > cells_[at.y][at.x].priority) cells_[at.y][at.x] = {look, priority};
            }
        }
    }

    void draw_frame() {
        for (position at : grids_in({0, 0, last_.y, last_.x})) {
            const bool on_end_row = is_one_of(at.y, 0, last_.y);
            const bool on_end_column = is_one_of(at.x, 0, last_.x);
            // Only the symbol changes. No level grid maps to a frame cell, so its colour is still
            // the initial white.
            char& symbol = cells_[at.y][at.x].look.symbol;
            if (on_end_row) {
                symbol = on_end_column ? '+' : '-';
            } else if (on_end_column) {
                symbol = '|';
            }
        }
    }

    position last_;
    checked_array<checked_array<map_cell, max_level_width / map_scale + 2>, max_level_height / map_scale + 2>
        cells_;
};

}  // namespace

position reduced_map_draw() {
    const reduced_map map;
    const position corner{(screen_rows - map.last().y) / 2, (screen_columns - map.last().x) / 2};
    for (int row = 0; row <= map.last().y; ++row) {
        // A sub-window may be too small for the row.
        if (!succeeded(term_move_cursor(corner.x, corner.y + row))) continue;
        for (int column = 0; column <= map.last().x; ++column) {
            const glyph look = map.look_at(row, column);
            term_write_char(map_colour(look.attr), look.symbol);
        }
    }
    // cell_of already counts from the frame's corner, so adding the corner's place gives screen
    // coordinates.
    return corner + reduced_map::cell_of(player_position());
}

void reduced_map_command() {
    const saved_screen display;
    show_line("Please wait...", 0, 0);
    // Shows the notice before the slow pass over the whole level begins.
    term_refresh();

    term_blank_screen();
    const position player_cell = reduced_map_draw();
    put_text_at("Hit any key to continue", 23, 28);
    // Comes after the prompt, so that the cursor rests on the player's cell during the wait.
    term_move_cursor(player_cell.x, player_cell.y);
    read_key();
}

}  // namespace duskmoor
