#pragma once

// The full-screen menus of character creation.

#include <optional>
#include <string>
#include <vector>

#include "player/creation/descriptions.h"

namespace duskmoor {

/// At nearly every question these keys end the program, and begin the character again.
inline constexpr char quit_key = 'Q';
inline constexpr char start_over_key = 'S';

struct birth_menu_entry {
    std::string name;
    birth_description description;
    int hit_die = 0;
    int exp_factor = 0;
    stat_values stat_adjust;
};

struct birth_menu {
    std::string title;
    std::vector<birth_menu_entry> entries;
    bool adds_to_race = false;  ///< Hit die and experience factor are shown with a plus.
    bool rings_at_wrong_key = false;
    bool accepts_random_pick = true;  ///< Otherwise '*' only moves the cursor.
};

/// Draws the backdrop of every question but the first.
void draw_birth_backdrop();

/// Writes the heading of a question.
void draw_birth_title(std::string_view title);

/// Runs a menu over whatever is on the screen. Returns the entry chosen; none to start over.
std::optional<int> run_birth_menu(const birth_menu& menu);

}  // namespace duskmoor
