#pragma once

// The questions that settle who the character is.

#include <vector>

#include "player/player.h"

namespace duskmoor {

/// The realms that a class may take as its first; none for a class without books.
std::vector<realm_id> first_realm_choices(class_id which);

/// The realms that a class may add to a first one.
std::vector<realm_id> second_realm_choices(class_id which, realm_id first);

/// Asks for sex, race, sign, class and realms, and suggests a name. False to start over.
[[nodiscard]] bool choose_identity();

}  // namespace duskmoor
