#pragma once

namespace duskmoor {

/// The pages of the character sheet that are shown during creation.
enum class birth_sheet_page { main = 0, flags = 1 };

/// The row of the sheet that tells which keys to press.
inline constexpr int birth_prompt_row = 23;
inline constexpr int birth_prompt_column = 2;

/// Works the new character out afresh, in full health, and draws its sheet.
void show_birth_sheet(birth_sheet_page page);

}  // namespace duskmoor
