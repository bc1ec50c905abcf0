#pragma once

#include <string>

#include "player/player.h"

namespace duskmoor {

/// A name that suits a race; empty for a Werewolf.
std::string make_random_name(race_id race);

}  // namespace duskmoor
