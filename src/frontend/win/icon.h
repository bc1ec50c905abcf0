#pragma once

#include "frontend/platform/surface.h"

namespace duskmoor {

/// The icon of all windows: a horned gate with fire behind it.
surface program_icon();

}  // namespace duskmoor
