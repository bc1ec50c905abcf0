/*
 * Clears the terminal and hands control to the drawing code of the chosen page, which can count on
 * a blank screen.
 */
#include "files/sheet/character_sheet.h"

#include "base/screens/text_browser.h"
#include "base/terminal/term.h"
#include "files/sheet/effects_page.h"
#include "files/sheet/flags_page.h"
#include "files/sheet/main_page.h"
#include "player/corruptions.h"
#include "world/upward_calls.h"

namespace duskmoor {

void show_character_sheet(sheet_page page) {
    term_blank_screen();
    switch (page) {
        case sheet_page::main: return draw_main_page();
        case sheet_page::flags: return draw_flags_page();
        case sheet_page::effects: return draw_effects_page();
        case sheet_page::corruptions: show_corruption_list(); return draw_main_page();
    }
}

// Mode 2 picks the effects; a number that matches no page leaves the screen cleared and empty.
void show_character_sheet(int mode) { show_character_sheet(static_cast<sheet_page>(mode)); }

void show_corruption_list() {
    // Without corruptions this stays empty, and the browser is called all the same.
    std::string list;
    for (std::string_view line : corruption_descriptions()) list.append(line).append("\n");
    show_text_with_caption(list, "Corruptions");
}

}  // namespace duskmoor
