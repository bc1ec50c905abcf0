#pragma once

namespace duskmoor {

/// Gives a new character the common supplies and the kit of its class.
void give_starting_kit();

}  // namespace duskmoor
