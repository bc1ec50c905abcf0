#pragma once

#include <string_view>
#include <vector>

#include "frontend/platform/menu.h"

namespace duskmoor {

/// The numbers of the menu's commands.
enum class menu_id {
    new_game = 100,
    open_game = 101,
    save_game = 110,
    exit = 130,

    // Each of these is the first of a family with one command for each window.
    visibility = 200,
    font = 210,
    bizarre = 230,
    wider_tiles = 240,
    narrower_tiles = 250,
    taller_tiles = 260,
    shorter_tiles = 270,

    graphics = 400,  ///< The first of a family with one command for each mode.
    bigtile = 409,
    sound = 410,
    low_priority = 420,
    screensaver = 430,
    map = 440,
    help_contents = 901,
};

/// The program lets all others go first. This is not kept for the next run.
inline bool low_priority = false;

/// The pop-ups of the main window's menu bar.
std::vector<menu_item> main_menu();

/// Enables and ticks the items as things stand.
void set_menu_states();

/// Carries out a command; a number that names none does nothing.
void run_menu_command(int id);

/// Shows a file of the front end's own help directory.
void help_file_open(std::string_view name);

}  // namespace duskmoor
