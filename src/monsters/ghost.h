#pragma once

// The ghosts of dead characters, raised from the bone files that they left.

#include <string>

namespace duskmoor {

/// The path of the bone file of a depth.
std::string bone_file_path(int depth);

/// By chance, raises whoever died at this depth, far from the player; true when a ghost was placed.
bool raise_ghost_from_bone_file();

}  // namespace duskmoor
