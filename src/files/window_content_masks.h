#pragma once

#include "base/terminal/term.h"
#include "player/pending_work.h"

namespace duskmoor {

/// For each window, the contents that it could show; a savefile says by these which bits it knows.
inline checked_array<flag_set<window_flag>, term_count> window_content_masks;

}  // namespace duskmoor
