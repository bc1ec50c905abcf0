#pragma once

#include "objects/object.h"

namespace duskmoor {

/// Shows every power of an object, page by page; false, with nothing shown, when it has none.
bool show_object_attributes_screen(const object& item);

}  // namespace duskmoor
