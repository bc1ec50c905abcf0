#pragma once

// Arbitrary keys name arbitrary files, and a fault must come back with its seed. So the linker sends
// the game's calls for files and for the clock here: see tools/CMakeLists.txt.

#include <string>

#include "base/scoped_value.h"

namespace duskmoor {

/// Within its scope no file outside a folder can be opened for writing, and temporary files are made in it.
class [[nodiscard]] confinement {
public:
    /// Throws `std::logic_error` when the game's files do not pass through here.
    explicit confinement(const std::string& folder);

private:
    scoped_value<std::string> folder_;
};

}  // namespace duskmoor
