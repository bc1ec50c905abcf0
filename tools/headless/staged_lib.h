#pragma once

#include <string>

namespace duskmoor {

/// The lib tree that the build put beside the running program.
std::string staged_lib_path();

}  // namespace duskmoor
