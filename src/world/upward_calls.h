#pragma once

// The few routines that the rules call although they are defined in the folders above them.

#include <string_view>

#include "base/call_result.h"

namespace duskmoor {

struct object;
enum class class_id;
enum class race_id;
enum class realm_id;

// Defined in files/.

/// Saves the game, and tells the player and the caller whether that worked.
bool save_game_and_report();

/// Reads and applies a file of the preference directory; `bad_argument` when there is none.
call_result load_pref_file(std::string_view name);

/// Clears the screen and draws one page (0 to 3) of the character sheet.
void show_character_sheet(int mode);

/// Asks for the character's name on the character sheet.
void prompt_character_name();

/// Shows the best scores of one race, for the hall of records.
void show_race_top_scores(race_id race);

/// Shows the best scores of one class and first realm, for the hall of records.
void show_class_top_scores(class_id player_class, realm_id realm);

// Defined in commands/.

/// Lets the player edit one page of the options until Escape.
void edit_option_page(int page, std::string_view title);

// Defined in magic_commands/.

/// Draws the known spells into the current terminal.
void draw_spell_list_subwindow();

/// Prints the menu of a book's spells with its top left corner at a row and column.
void print_book_spells(const object& book, int row, int column);

/// Describes the spells of a book, whose menu is on the screen, until a key chooses none of them.
void browse_spell_descriptions(const object& book);

/// Lets the player learn a spell, as the library's service.
void study_spell_command();

// Defined in game/.

/// Performs one of the game's ordinary commands (inventory, options, help and so on) for the store screen.
void perform_command_in_store(char key);

}  // namespace duskmoor
