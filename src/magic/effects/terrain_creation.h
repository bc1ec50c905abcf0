#pragma once

namespace duskmoor {

/// Change the grid under the player, unless it resists.
void create_stairs_here();
void place_explosive_rune_here();
void place_glyph_here();

/// The effect of a spell that has none.
void empty_spell_effect();

}  // namespace duskmoor
