#pragma once

// What time does to the character's body, as stages of the world step.

#include <string_view>

namespace duskmoor {

/// Hurts the player, unless invulnerable.
void harm_unless_invulnerable(int damage, std::string_view cause);

/// Regenerate `rate` 65536ths of the maximum, and a little more.
void hp_recovery_tick(int rate);
void mana_recovery_tick(int rate);

/// Poison, sunlight, rock, wounds, hunger and the Pattern take their toll; then, if the player has
/// lived through that, hit points and mana return.
void wear_and_mend_body();

/// Takes one step off every temporary condition; more off those that a strong constitution shakes off.
void run_down_timed_effects();

}  // namespace duskmoor
