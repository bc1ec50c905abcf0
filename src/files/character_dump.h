#pragma once

#include <string_view>

namespace duskmoor {

inline constexpr std::string_view character_dump_failure_text = "Character dump failed!";

/// Describes the character in a text file of the preference directory, and says how that went.
/// It draws the character sheet to read it off the screen, which the caller must bring back.
bool write_character_dump(std::string_view file_name);

/// After death: identifies all that the character had, offers dumps, and shows sheet, gear and pack.
void offer_death_dumps();

}  // namespace duskmoor
