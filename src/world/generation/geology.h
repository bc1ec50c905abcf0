#pragma once

// What nature does to a level once it has been dug.

namespace duskmoor {

/// Runs veins of magma and quartz, some with treasure, through the granite.
void draw_mineral_veins();

/// Wrecks the level with blasts that leave loose rock and darkness.
void destroy_level();

}  // namespace duskmoor
