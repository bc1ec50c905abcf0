#pragma once

namespace duskmoor {

/// An entry of the monster race table; 0 means none.
using race_index = int;

/// An entry of the object kind table; 0 means none.
using kind_index = int;

}  // namespace duskmoor
