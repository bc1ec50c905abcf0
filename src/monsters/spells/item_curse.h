#pragma once

namespace duskmoor {

/// Curses one worn item `chance` times in a hundred; an artefact or ego item heavily, `heavy_chance`
/// times in a hundred of those.
void curse_random_worn_item(int chance, int heavy_chance);

}  // namespace duskmoor
