#pragma once

#include "frontend/platform/desktop.h"

namespace duskmoor {

/// Shows a box until the player dismisses it.
void run_message_box(const message_box& box);

/// The path that the player chose; nothing when the dialog was cancelled.
std::optional<std::string> run_file_dialog(const file_question& question);

/// Opens a text file in a window of its own, which lasts until it or its owner is closed.
void show_document(const std::string& path, desktop_window* owner);

}  // namespace duskmoor
