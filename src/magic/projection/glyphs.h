#pragma once

#include "base/colour.h"
#include "base/position.h"
#include "magic/effect_type.h"

namespace duskmoor {

/// The colour of one glyph of an effect. Most effects flicker, so this draws a random number.
colour projection_colour_for_type(effect_type type);

/// One of the first `choices` colours of the flicker order.
colour random_projection_colour(int choices);

/// The column and the row of an effect's explosion tile.
char projection_tile_for_type(effect_type type);
colour projection_tile_attr();

/// How an effect looks where it bursts, in text or in tiles.
glyph projection_area_glyph(effect_type type);

/// How an effect looks on its way from one grid to the next.
glyph projection_path_glyph(effect_type type, position from, position to);

}  // namespace duskmoor
