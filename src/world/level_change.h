#pragma once

#include <string_view>

namespace duskmoor {

/// Set while the game saves itself, so that saving does not interrupt the player.
inline bool autosave_in_progress = false;

/// Says "Autosaving the game..." and saves.
void autosave_game();

/// Autosaves if the player has asked for that at each change of level. Call it before the depth changes.
void autosave_on_level_change();

/// Starts the word of recall, showing `message` first if there is one, or cancels one under way.
void toggle_recall(std::string_view message = {});

}  // namespace duskmoor
