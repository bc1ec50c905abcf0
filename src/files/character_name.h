#pragma once

namespace duskmoor {

/// Checks the character's name and derives the file stem, and `savefile_path` if that is still empty.
void check_name_and_set_savefile_path();

}  // namespace duskmoor
