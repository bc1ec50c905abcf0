#pragma once

#include <string>

#include "monsters/monster_list.h"

namespace duskmoor {

/// A blow that has got through to the player.
struct landed_blow {
    monster_handle attacker;
    std::string killer;  ///< The cause of death, should it come to that.
    int level = 0;
    int damage = 0;  ///< As rolled; after the effect, what counts toward a cut or a stun.
    bool thief_escapes = false;
};

/// Deals a blow's damage and does to the player whatever else its effect does.
void apply_blow_effect(blow_effect effect, landed_blow& hit);

}  // namespace duskmoor
