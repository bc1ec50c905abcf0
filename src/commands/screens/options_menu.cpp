/*
 * Builds the options menu and the editors of single digits. Each entry carries a plain function
 * without arguments, so which setting or page it opens is fixed in the function itself. The
 * squelcher menu runs inside the options menu, and Escape in it or in a page only returns to the
 * menu above, which then draws itself again.
 */
#include "commands/screens/options_menu.h"

#include "base/input/key_notation.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/option_table.h"
#include "base/terminal/text_output.h"
#include "commands/screens/menu.h"
#include "commands/screens/option_pages.h"
#include "commands/screens/window_flags_page.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

/// Edits a setting from 0 to 9, under the menu, until Escape.
void edit_digit(int& setting, std::string_view title, std::string_view label, std::string (*describe)()) {
    // Rows 18 to 22 lie below the prompt of the menu on row 17.
    show_line(format_text("Command: %s", title), 18, 0);
    while (true) {
        // Asked for on each pass, so the line shows the digit just typed. That digit is stored at
        // once, and Escape keeps it.
        show_line(describe(), 22, 0);
        show_line(format_text("%s (0-9 or ESC to accept): ", label), 20, 0);
        const char typed = read_key();
        if (typed == key::escape) return;
        if (is_digit(typed)) {
            setting = decimal_digit_value(typed);
        } else {
            bell_request();
        }
    }
}

void edit_delay_factor() {
    edit_digit(options.base_delay_factor, "Base Delay Factor", "Delay Factor", [] {
        return format_text("Current base delay factor: %d (%d msec)", options.base_delay_factor,
                           animation_delay());
    });
}

void edit_hitpoint_warning() {
    // The digit counts tenths: 3 reads as 30%.
    edit_digit(options.hitpoint_warning, "Hitpoint Warning", "Hitpoint Warning",
               [] { return format_text("Current hitpoint warning: %d0%%", options.hitpoint_warning); });
}

void edit_squelch_page(option_page page) { edit_option_page(to_int(page), "Squelch Inscription Options"); }

constexpr menu_entry squelcher_entries[] = {
    {"1", 4, "Squelch Rules", edit_squelch_rules},
    {"2", 5, "Sanity Checks", [] { edit_squelch_page(option_page::squelch_sanity); }},
    {"3", 6, "Incription Options", [] { edit_squelch_page(option_page::squelch_inscription); }},
};

void run_squelcher_menu() {
    run_screen_menu({.title = "Duskmoor Squelcher Options", .entries = squelcher_entries, .prompt_row = 17});
}

template <option_page Page>
menu_entry page_entry(std::string_view key, int row) {
    // The page is a template parameter because `perform` is a plain function pointer, and only a
    // lambda that captures nothing turns into one.
    return {key, row, option_page_title(Page),
            [] { edit_option_page(to_int(Page), option_page_title(Page)); }};
}

}  // namespace

void options_menu_command() {
    // Where two letters are given, both cases work and the capital is shown. The menu only views
    // this array, so it must live until `run_screen_menu` returns.
    const menu_entry entries[] = {
        page_entry<option_page::interface>("1", 4),
        page_entry<option_page::disturbance>("2", 5),
        page_entry<option_page::creature>("3", 6),
        page_entry<option_page::object>("4", 7),
        page_entry<option_page::performance>("5", 8),
        page_entry<option_page::miscellaneous>("6", 9),
        {"Dd", 11, "Base Delay Factor", edit_delay_factor},
        {"Hh", 12, "Hitpoint Warning", edit_hitpoint_warning},
        {"Aa", 13, "Autosave Options", edit_autosave_options},
        {"Ww", 14, "Window Flags", edit_window_flags},
        {"Ss", 15, "Squelcher", run_squelcher_menu},
        {"C", unlisted_row, "Debug Options", edit_debug_options},
    };
    run_screen_menu({.title = "Duskmoor options", .entries = entries, .prompt_row = 17});
}

}  // namespace duskmoor
