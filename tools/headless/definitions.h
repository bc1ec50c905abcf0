#pragma once

// Definitions written in place, for those who want a few records of their own and not the shipped ones.

#include <string_view>

namespace duskmoor {

// Each of these reads lines of a definition file into the game's table, keeping the records that
// they do not mention. The lines need no version and may be indented; a bad one throws
// `std::invalid_argument`. Races and kinds enter the allocation tables at once. What a new game
// sets (the shown glyphs, `max_alive`, flavours) is left to the caller.
void define_features(std::string_view lines);
void define_kinds(std::string_view lines);
void define_artefacts(std::string_view lines);
void define_egos(std::string_view lines);
void define_races(std::string_view lines);
void define_vaults(std::string_view lines);

/// Fills all six tables from the shipped definition files, with no caches and no screen.
void define_shipped_data();

}  // namespace duskmoor
