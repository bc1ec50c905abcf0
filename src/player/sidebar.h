#pragma once

// The fields left of the map. Only the pending work prints them: ask with their redraw flags.

#include "base/colour.h"

namespace duskmoor {

/// Green when full, yellow when not, red from the hit point warning down.
colour colour_for_current_of_max(int current, int maximum);

/// The symbols of the twelve things worn and wielded, side by side; blanks without `equippy_chars`.
void draw_equipment_symbols(int row, int column);

void print_calendar();
void print_title();
void print_level();
void print_experience();
void print_gold();
void print_equipment_symbols();
void print_stats();
void print_armour();
void print_hit_points();
void print_mana();
void print_monster_health();
void print_cut();
void print_stun();

}  // namespace duskmoor
