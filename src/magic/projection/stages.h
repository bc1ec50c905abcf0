#pragma once

#include <optional>
#include <string>

#include "magic/projection/area.h"

namespace duskmoor {

// What a projection does on one grid. The engine runs these over its whole area, in this order.

/// The share of a projection's damage that reaches a ring.
constexpr int damage_at_ring(int damage, int ring) { return (damage + ring) / (ring + 1); }

/// Changes a grid's terrain or light; true when the player noticed.
bool apply_projection_to_grid(effect_type type, position at);

/// Destroys or opens the objects on a grid; true when the player noticed.
bool apply_projection_to_objects(projection_source source, effect_type type, position at);

struct monster_stage_result {
    bool noticed = false;
    std::optional<position> hit_at;  ///< Where the monster is now, if the effect took hold of one.
};

/// Applies the effect to the monster on a grid, unless that is its caster.
monster_stage_result apply_projection_to_monster(projection_source source, effect_type type, int damage,
                                                 affected_grid grid);

/// What the player stage must know of the caster, taken before the caster can die.
struct attacker_note {
    std::string name;
    position at;
};

/// Applies a monster's, or nobody's, effect to the player.
void apply_projection_to_player(const attacker_note& attacker, effect_type type, int damage, int ring);

}  // namespace duskmoor
