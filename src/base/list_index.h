#pragma once

namespace duskmoor {

/// A slot of the monster list; 0 means none.
using monster_index = int;

/// A slot of the object list; 0 means none.
using object_index = int;

}  // namespace duskmoor
