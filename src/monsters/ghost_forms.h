#pragma once

// What a dead character comes back as.

#include <optional>
#include <string>

#include "player/player.h"

namespace duskmoor {

/// What a bone file remembers of a character.
struct dead_character {
    std::string name;
    int max_hp = 0;
    std::optional<race_id> race;  ///< None when the file names no race that exists.
};

/// Rewrites the ghost's race as the form on a rung, from 1 up, of the ladder of the undead.
void shape_ghost_race(const dead_character& dead, int depth, int rung);

}  // namespace duskmoor
