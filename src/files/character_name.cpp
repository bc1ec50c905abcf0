/*
 * Takes the character's name from the sheet's name field, checks it, and derives the file stem,
 * the savefile path and debug mode from it. The stem is worked out anew at each check, but a
 * savefile path that is already set stays, so a later change of name does not move the save. A
 * name that fails the check ends the program.
 */
#include "files/character_name.h"

#include <algorithm>

#include "base/exits.h"
#include "base/input/keys.h"
#include "base/lib_paths.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/prompts.h"
#include "base/savefile_path.h"
#include "base/terminal/text_output.h"
#include "files/file_stem.h"
#include "files/savefile/character_lock.h"
#include "files/sheet/main_page.h"
#include "player/player.h"
#include "world/cheat_marks.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr std::size_t longest_file_stem = 8;

// Characters other than letters, digits, dots, spaces and underscores are dropped. "Sir Roland"
// becomes Sir_Roland and is cut to Sir_Rola.
std::string file_stem_of(std::string_view name) {
    std::string stem;
    for (char letter : name) {
        if (is_letter(letter) || is_digit(letter)) stem += letter;
        if (is_one_of(letter, '.', ' ', '_')) stem += '_';
    }
    return stem.empty() ? "PLAYER" : stem.substr(0, longest_file_stem);
}

/// Namesakes are numbered, so that a new character never saves over an old one, nor over one that another
/// game is creating. The game holds the name it takes, in the save folder that the links along its path
/// lead to now, and saves there for the rest of the game.
std::string unused_savefile_path(std::string_view stem) {
    const auto folder = path_resolved(save_dir);
    const std::string plain = path_join(folder.value_or(save_dir), stem);
    if (!folder) quit_program(claim_refusal(character_claim::unlockable, plain));
    std::string path = plain;
    // The number follows the stem after its cut, so the result may pass eight characters:
    // Sir_Rola, Sir_Rola2, Sir_Rola3.
    for (int number = 2;; ++number) {
        if (!path_exists(path)) {
            const character_claim claim = claim_character(path);
            // A name held by another game just leads on to the next number; any other refusal ends
            // the program.
            if (!may_play(claim) && claim != character_claim::in_other_game) {
                quit_program(claim_refusal(claim, path));
            }
            if (claim != character_claim::in_other_game) return path;
        }
        path = plain + std::to_string(number);
    }
}

void set_debug_mode_by_name() {
    // Without the test for an empty access name, an empty character name would match it. Another
    // name switches the mode off again, but the mark stays.
    options.debug_mode = !debug_access_name.empty() && character_name == debug_access_name;
    if (options.debug_mode) cheat_marks |= debug_mode_mark;
}

}  // namespace

void check_name_and_set_savefile_path() {
    if (length_of(character_name) > character_name_limit) {
        quit_formatted("The name '%s' is too long!", character_name);
    }
    if (std::ranges::any_of(character_name, [](char c) { return key::is_control(c) || c == key::del; })) {
        quit_formatted("The name '%s' contains control chars!", character_name);
    }

    character_file_stem = file_stem_of(character_name);
    if (savefile_path.empty()) savefile_path = unused_savefile_path(character_file_stem);
}

void prompt_character_name() {
    constexpr int first_hint_row = 22;
    const auto [row, column] = sheet_name_field;

    clear_rows_below(first_hint_row);
    show_line("[Enter your player's name above, or hit ESCAPE]", first_hint_row + 1, 2);
    put_text_colored_at(colour::light_blue, std::string(character_name_limit, ' '), row, column);
    cursor_to_row_col(row, column);
    // Leaving the prompt without a value keeps the old name, which is still checked below.
    character_name = edit_text_line(character_name, character_name_limit).value_or(character_name);
    check_name_and_set_savefile_path();

    put_text_colored_at(colour::light_blue, format_text("%-21.21s", titled_character_name()), row, column);
    clear_rows_below(first_hint_row);
    set_debug_mode_by_name();
}

}  // namespace duskmoor
