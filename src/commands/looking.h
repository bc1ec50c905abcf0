#pragma once

namespace duskmoor {

/// Describes the interesting grids in view, one after another.
void look_command();

/// Lets the player choose a target.
void target_command();

/// Scrolls the map without moving the player.
void locate_map_sector_command();

/// Tells what a symbol stands for, and offers the recall of the races that use it.
void identify_symbol_command();

}  // namespace duskmoor
