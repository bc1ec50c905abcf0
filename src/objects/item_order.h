#pragma once

#include <initializer_list>

#include "objects/object.h"

namespace duskmoor {

/// The order of the pack and of the home: `first_types` lead, and within a type what the player knows
/// comes before what he does not.
bool belongs_before(const object& item, const object& other, std::initializer_list<object_type> first_types);

}  // namespace duskmoor
