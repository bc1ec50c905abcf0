#pragma once

namespace duskmoor {

/// Asks for a direction and takes one step. A jump reverses the usual picking up and disarming.
void walk_command(bool jump);

/// Spends a turn where the player stands, dealing with what lies there.
void stay_in_place_command(bool pick_up);

/// Searches the grids around the player once.
void search_once_command();

/// Switches the search at every step on or off.
void toggle_search_mode_command();

/// Asks how long to rest, and begins.
void rest_command();

}  // namespace duskmoor
