#pragma once

#include "base/position.h"
#include "magic/effect_type.h"

namespace duskmoor {

// A monster's bolts, balls and breaths. A bolt that bounces, or the blast itself, may kill the caster.

struct monster;

/// As a radius or a width: 2, or 3 for a powerful race.
inline constexpr int natural_spread = 0;

/// Hits the first creature on the way to a grid.
void monster_bolt_at(const monster& caster, position target, effect_type type, int damage);

/// Bursts on a grid, or at the first wall on the way.
void monster_ball_at(const monster& caster, position target, effect_type type, int damage, int radius);

/// The same, aimed at the player.
void monster_bolt_at_player(const monster& caster, effect_type type, int damage);
void monster_ball_at_player(const monster& caster, effect_type type, int damage, int radius);

/// A cone that widens on its way to the player.
void monster_breath_at_player(const monster& caster, effect_type type, int damage, int width);

}  // namespace duskmoor
