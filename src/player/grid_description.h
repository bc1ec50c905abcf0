#pragma once

// What the player is told of a grid while looking around.

#include <string_view>

#include "base/position.h"
#include "player/look.h"

namespace duskmoor {

struct monster;

/// "unhurt", "badly damaged" and so on.
std::string_view monster_health_words(const monster& subject);

/// Tells of a grid's monster, objects and feature, a line and a key for each. Return goes on to the next
/// line, and round again; so does space while looking, but for the last. Any other key is returned.
char describe_grid_for_look(position at, selection_mode mode, std::string_view key_help);

}  // namespace duskmoor
