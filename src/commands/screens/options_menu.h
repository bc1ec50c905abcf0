#pragma once

namespace duskmoor {

/// Offers the option pages and the other settings until Escape.
void options_menu_command();

}  // namespace duskmoor
