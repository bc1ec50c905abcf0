#pragma once

#include "magic_commands/magic_effect.h"

namespace duskmoor {

/// Draws one card of the deck and suffers or enjoys it.
effect_result draw_tarot_card();

/// Says so when a card's summons has brought nothing.
void await_answer(bool came);

/// The strength with which the Lovers charm.
int lovers_power();

}  // namespace duskmoor
