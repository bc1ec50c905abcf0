#pragma once

namespace duskmoor {

/// Offers the lists of what the character has learned, met and slain.
void knowledge_menu_command();

}  // namespace duskmoor
