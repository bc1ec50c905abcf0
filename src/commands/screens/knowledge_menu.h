#pragma once

#include <string>
#include <string_view>

namespace duskmoor {

/// Offers the lists of what the character has learned, met and slain.
void knowledge_menu_command();

/// The name of a monster race as it reads after a number: "Wolves".
std::string pluralise_name(std::string_view name);

}  // namespace duskmoor
