#pragma once

// The powers that a character is born with.

#include <string_view>

#include "magic/effect_type.h"

namespace duskmoor {

/// What a Draconian breathes.
struct draconian_breath {
    effect_type type;
    std::string_view word;
};

/// Fire or cold: the breath of a Draconian who does not manage that of his class.
draconian_breath draw_plain_breath();

/// Tries the power of the character's race, which must have one.
void use_racial_power();

/// Tries the power of the character's birth sign, which must have one.
void use_birth_sign_power(const draconian_breath& plain_breath);

}  // namespace duskmoor
