#pragma once

namespace duskmoor {

/// Asks for an item and lets the player examine, reroll and alter it.
void edit_object_debug();

}  // namespace duskmoor
