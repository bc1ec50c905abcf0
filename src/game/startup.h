#pragma once

#include <string_view>

namespace duskmoor {

/// Prepares all that the game needs before there is a character. The front end calls it once, with
/// the lib paths set and the main terminal current. Every failure ends the program.
void startup_initialise();

/// Tells at the foot of the news screen how far the start-up has come.
void startup_status_line(std::string_view text);

/// Ends the program over a file that is missing from the lib tree, with some advice.
[[noreturn]] void fatal_lib_broken(std::string_view text);

/// Readies the state of the world that depends on the loaded tables or has a default to take.
void allocate_world_arrays();

}  // namespace duskmoor
