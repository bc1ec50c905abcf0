#pragma once

// What the windows do with their messages.

#include "frontend/platform/window_message.h"

namespace duskmoor {

struct window_record;

void main_window_proc(window_record& record, const window_message& message);
void subwindow_proc(window_record& record, const window_message& message);

}  // namespace duskmoor
