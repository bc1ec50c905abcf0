#pragma once

// The fields left of the map. Only the pending work prints them: ask with their redraw flags.

#include "base/colour.h"

namespace duskmoor {

/// Green when full, yellow when not, red from the hit point warning down.
colour colour_for_current_of_max(int current, int maximum);

void print_calendar();
void print_title();
void print_level();
void print_experience();
void print_gold();
void print_stats();
void print_armour();
void print_hit_points();
void print_mana();
void print_monster_health();
void print_cut();
void print_stun();

}  // namespace duskmoor
