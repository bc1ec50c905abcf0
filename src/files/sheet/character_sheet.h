#pragma once

namespace duskmoor {

/// The pages of the character sheet, as `show_character_sheet` numbers them.
enum class sheet_page {
    main,
    flags,        ///< What makes up the stats, and what each thing worn protects from.
    effects,      ///< The weapon's powers, temporary effects and the equipment's nuisances.
    corruptions,  ///< Browsed like a text, and followed by the main page.
};

/// Clears the screen and draws a page.
void show_character_sheet(sheet_page page);

/// Lets the player browse the descriptions of the character's corruptions.
void show_corruption_list();

}  // namespace duskmoor
