/*
 * Fills the screen with the debug keys, grouped under headings in three columns, and waits for a
 * key. The text is written by hand and not drawn from debug_command_table, so the two must be
 * changed together.
 */
#include "debug/debug_help.h"

#include <initializer_list>

#include "base/input/read_key.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"

namespace duskmoor {
namespace {

/// An underlined title and, after an empty row, its lines.
void draw_section(std::string_view title, int row, int column,
                  std::initializer_list<std::string_view> lines) {
    put_text_colored_at(colour::red, title, row, column);
    put_text_colored_at(colour::red, std::string(title.size(), '='), row + 1, column);
    // With the title on row 4, the underline is on 5, row 6 stays empty and the first line falls
    // on 7.
    for (int line_row = row + 3; const std::string_view line : lines) put_text_at(line, line_row++, column);
}

}  // namespace

void show_debug_help() {
    // Taken before the screen is blanked, or there would be nothing left to bring back.
    const saved_screen saved;
    term_blank_screen();
    draw_section("Debug Commands", 1, 32, {});
    draw_section(
        "Character Editing", 4, 1,
        {"a = Cure All", "e = Edit Stats", "h = Reroll Hitpoints", "k = Self Knowledge",
         "M = Gain Corruption", "r = Gain Level Reward", "x = Gain Experience", "- = Loose Corruption"});
    // The eight lines above end on row 14, so this title follows directly; another line there
    // means moving this section down.
    draw_section("Movement", 15, 1,
                 {"b = Teleport to Target", "j = Jump Levels", "p = Phase Door", "t = Teleport"});
    draw_section("Monsters", 4, 26,
                 {"s = Summon Monster", "n = Summon Named Monster", "N = Summon Named Ally",
                  "H = Summon Horde", "Z = Genocide True", "z = Zap (Magebolt)"});
    draw_section("General Commands", 14, 26,
                 {"\" = Generate spoilers", "d = Detect All", "m = Map Area", "w = Wizard Light",
                  "0 = Create Perm Prison", "1 = Learn All Spells"});
    draw_section(
        "Object Commands", 4, 51,
        {"c = Create Item", "C = Create Named Artifact", "f = Identify Fully", "g = Generate Good Object",
         "i = Identify Pack", "l = Learn About Objects", "o = Object Editor", "v = Generate Very Good Object",
         "S = Drop Endgame supplies", "A = Drop Ultimate Kit"});
    put_text_at("Hit any key to continue", screen_rows - 1, 23);
    read_key();
}

}  // namespace duskmoor
