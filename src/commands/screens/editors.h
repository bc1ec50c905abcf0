#pragma once

namespace duskmoor {

/// Edits the palette.
void colour_editor_command();

/// Sends the palette editor back to the first colour.
void forget_edited_colour();

/// Edits the looks of monsters, objects and terrain.
void visual_editor_command();

/// Edits macros and keymaps.
void macro_editor_command();

/// Asks for one line in the language of the preference files, and applies it.
void enter_pref_line_command();

}  // namespace duskmoor
