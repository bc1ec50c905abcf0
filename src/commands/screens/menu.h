#pragma once

#include <span>
#include <string_view>

namespace duskmoor {

/// The row of an entry that works but is not shown.
inline constexpr int unlisted_row = -1;

struct menu_entry {
    std::string_view keys;  ///< Any of them chooses the entry; the first is shown.
    int row;
    std::string_view label;
    void (*perform)() = nullptr;  ///< Null for an entry that only holds a place.
};

/// A full-screen list of things to do, each chosen by one key.
struct screen_menu {
    std::string_view title;
    std::span<const menu_entry> entries;
    int prompt_row;
    bool echoes_choice = false;  ///< The chosen entry's label appears behind the prompt.
    void (*draw_footer)() = nullptr;
};

/// Offers a menu until Escape, then brings the screen back.
void run_screen_menu(const screen_menu& menu);

}  // namespace duskmoor
