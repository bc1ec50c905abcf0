#pragma once

#include <string>

namespace duskmoor {

/// Where the game is saved. Set by the front end when a file is opened, else from the character's name.
inline std::string savefile_path;

}  // namespace duskmoor
