#pragma once

#include <string>

namespace duskmoor {

/// The character's name as a file name: of its savefile, and of its own preference file.
inline std::string character_file_stem;

}  // namespace duskmoor
