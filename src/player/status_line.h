#pragma once

// The fields below the map. Only the pending work prints them: ask with their redraw flags.

#include <string>

namespace duskmoor {

/// "Town", "5th Circle: Wrath" or, below the named depths, "Hell (Level 30)".
std::string depth_name(int depth);

void print_hunger();
void print_blind();
void print_confused();
void print_afraid();
void print_poisoned();
void print_state();
void print_speed();
void print_study();
void print_depth();

}  // namespace duskmoor
