#pragma once

#include "base/colour.h"
#include "base/position.h"

namespace duskmoor {

/// The graphics mode whose tiles are loaded; 0 is text.
inline int graphics_mode_in_use = 0;

/// Whether the map is drawn with tiles.
inline bool tiles_in_use() { return graphics_mode_in_use != 0; }

/// What a grid looks like.
struct grid_look {
    glyph top;     ///< What is seen there.
    glyph ground;  ///< The terrain alone, which a masked tile is drawn over.
};

/// The look of a grid as the player knows it. Hallucinations and shimmering monsters draw on chance.
grid_look grid_appearance(position at);

/// A colour as the map shows it: in text mode, invulnerability and incorporeality tint everything.
colour map_colour(colour attr);

/// What a hallucinating player takes an object for.
glyph hallucinated_object_look();

/// What a hallucinating player takes a monster for.
glyph hallucinated_monster_look();

/// Draws one grid, if it lies on the shown panel.
void grid_redraw(position at);

/// Draws the whole shown panel.
void map_redraw();

/// Draws a bolt or a missile over a grid, if that lies on the shown panel.
void map_print_char(glyph look, position at);

/// Moves the cursor onto a grid.
void map_cursor_move(position at);

}  // namespace duskmoor
