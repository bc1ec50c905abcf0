#pragma once

#include "frontend/platform/window_message.h"

class QKeyEvent;

namespace duskmoor {

/// What a key of the toolkit is to the front end.
key_press translate_key(const QKeyEvent& event);

}  // namespace duskmoor
