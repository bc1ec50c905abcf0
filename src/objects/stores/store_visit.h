#pragma once

namespace duskmoor {

/// Runs a visit to the store on whose entrance the player stands.
void enter_store();

}  // namespace duskmoor
