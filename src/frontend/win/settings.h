#pragma once

// The INI file.

namespace duskmoor {

/// Kept from run to run and ticked in the menu; the program plays no sounds.
inline bool sound_enabled = false;

/// Reads the general settings and those of each window; what is missing keeps its default.
void settings_read();

/// Writes back what the menu and the window frames can change, and leaves all other keys alone.
void settings_write();

}  // namespace duskmoor
