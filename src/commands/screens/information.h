#pragma once

namespace duskmoor {

/// Tells how the level feels; unless `feeling_only`, also its quest and its theme.
void level_feeling_command(bool feeling_only);

/// Tells the version of the game.
void version_command();

/// Puts a note of the player's into the message log.
void take_note_command();

/// Browses the message log.
void message_recall_command();

/// Shows the newest message again.
void show_last_message_command();

/// Shows the character sheet and obeys its keys.
void character_sheet_command();

}  // namespace duskmoor
