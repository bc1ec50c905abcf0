#pragma once

namespace duskmoor {

/// Writes the whole game to `savefile_path`; tells whether that succeeded.
bool write_savefile();

/// Reads the savefile, if there is one. False, after a message, when play cannot go on.
bool load_character_from_savefile();

}  // namespace duskmoor
