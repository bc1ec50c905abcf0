/*
 * Draws a menu, reads one key and performs the entry that key chooses, over and over until Escape;
 * the whole menu is redrawn each time, so an action may write anywhere on the screen.
 */
#include "commands/screens/menu.h"

#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"

namespace duskmoor {
namespace {

constexpr int title_row = 2;
constexpr int entry_column = 5;

char draw_and_read_key(const screen_menu& menu) {
    term_blank_screen();
    show_line(menu.title, title_row, 0);
    for (const menu_entry& entry : menu.entries) {
        if (entry.row == unlisted_row) continue;
        show_line(format_text("(%c) %s", entry.keys.front(), entry.label), entry.row, entry_column);
    }
    if (menu.draw_footer) menu.draw_footer();
    show_line("Command: ", menu.prompt_row, 0);
    return read_key();
}

void perform_entry(const screen_menu& menu, char typed) {
    for (const menu_entry& entry : menu.entries) {
        // An entry without an action is passed over, so its key ends at the bell like an unknown
        // one. The first match wins when two entries share a key.
        if (!entry.perform || entry.keys.find(typed) == std::string_view::npos) continue;
        if (menu.echoes_choice) show_line(format_text("Command: %s", entry.label), menu.prompt_row, 0);
        return entry.perform();
    }
    bell_request();
}

}  // namespace

void run_screen_menu(const screen_menu& menu) {
    const saved_screen saved;
    for (char typed; (typed = draw_and_read_key(menu)) != key::escape;) {
        perform_entry(menu, typed);
        message_flush();
    }
}

}  // namespace duskmoor
