#pragma once

// All that the base library needs to know of the game. The game start installs these; until then
// each answers as if there were no character.

#include <functional>
#include <string>
#include <vector>

#include "base/exits.h"
#include "base/inscriptions.h"
#include "base/position.h"

namespace duskmoor {

/// What the variables of a formula stand for.
struct formula_variables {
    int player_level = 0;         ///< PLEV and CLEV.
    bool has_strong_orb = false;  ///< ORB is half the level for Priests and High-Mages, else a quarter.
    int depth = 0;                ///< DLEV.
    int hit_points = 0;           ///< CHP.
    int max_hit_points = 0;       ///< MHP.
    int mana = 0;                 ///< CSP.
    int max_mana = 0;             ///< MSP.
};

/// Where the player is shown, for the command menu to keep clear of.
struct player_on_screen {
    int rows_below_panel_top = 0;
    position cell;  ///< The row and column on the main terminal.
};

struct game_hook_set {
    /// Called after each message, to request the redraw of the message sub-window.
    std::function<void()> message_shown = [] {};

    /// The inscriptions of the equipment and the pouch, in the order of the slots.
    std::function<std::vector<inscription_handle>()> worn_inscriptions = [] {
        return std::vector<inscription_handle>{};
    };

    std::function<player_on_screen()> locate_player = [] { return player_on_screen{}; };
    std::function<formula_variables()> read_formula_variables = [] { return formula_variables{}; };
    std::function<std::string()> character_name = [] { return std::string{}; };

    /// Saves what can be saved and ends the program, when a signal has asked it to end. Without a
    /// character there is nothing to save.
    std::function<void()> end_for_signal = [] { quit_program("panic"); };
};

inline game_hook_set game_hooks;

}  // namespace duskmoor
