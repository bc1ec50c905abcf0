#pragma once

#include <array>
#include <optional>

#include "base/position.h"

namespace duskmoor {

// Where a monster wants to go.

struct monster;

/// The steps that a monster will try, best first, up to the first `direction::none`.
using direction_list = std::array<direction, 5>;

/// In a `direction_list`: a step to be drawn when its turn comes.
inline constexpr direction random_step = direction::here;

/// The steps of this turn: a stagger, an ally's hunt, or those of `choose_monster_directions`.
/// None when a monster that is not the player's is content where it stands.
std::optional<direction_list> plan_monster_steps(const monster& mover);

/// The steps toward the player, to a pack member's place, or to safety; none when it is there already.
std::optional<direction_list> choose_monster_directions(const monster& mover);

/// Whether a monster is afraid, or knows itself outmatched while the player is still some way off.
bool monster_should_flee(const monster& creature);

/// Whether a bolt gets from one grid to the other past no wall and no monster but the player's own.
bool monster_clean_shot(position from, position to);

}  // namespace duskmoor
