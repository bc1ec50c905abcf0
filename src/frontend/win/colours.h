#pragma once

// The game's colours as the display shows them.

#include "base/terminal/palette.h"
#include "frontend/platform/display.h"

namespace duskmoor {

/// The colour of each attribute, as of the last time that the settings were applied.
inline enum_array<colour, rgb, palette_size> colour_values;

/// The colour of the cursor's frame. Editing yellow does not change it.
inline rgb cursor_brush = rgb_black;

/// The colours that the windows ask of a palette display.
inline logical_palette current_palette;

/// Takes over the game's colours at start-up.
void colours_initialise();

/// Follows a change of the game's colours.
void colours_refresh();

/// The colour in which this display draws text of an attribute.
rgb text_colour(colour attr);

/// Gives a palette display the colours of the tiles and of the game; false when there are too many.
bool palette_build();

}  // namespace duskmoor
