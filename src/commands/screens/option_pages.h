#pragma once

// The pages of the options menu that are lists; `edit_option_page` is in world/upward_calls.h.

namespace duskmoor {

/// Edits the two autosave options and the period.
void edit_autosave_options();

/// Edits the debug options. Switching one on marks the character for good.
void edit_debug_options();

/// Edits what each category of objects keeps.
void edit_squelch_rules();

/// The autosave period that follows `turns` in the cycle; 0 after the last, or for one outside it.
int next_autosave_interval(int turns);

}  // namespace duskmoor
