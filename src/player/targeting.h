#pragma once

#include <optional>

#include "base/list_index.h"
#include "base/position.h"

namespace duskmoor {

struct monster;

/// The value of `target_monster` while a place is the target.
inline constexpr monster_index location_target = -1;

/// The monster aimed at, `location_target`, or 0 without a target.
inline monster_index target_monster = 0;

/// Where the target is; for a monster, as of the last `current_target_valid`.
inline position target_position;

/// Whether the player sees a monster for what it is and has a clear shot at it.
bool monster_is_targetable(const monster& candidate);

/// Whether there is a target to shoot at; brings `target_position` up to date.
bool current_target_valid();

/// Asks for one of the eight directions, which a repeated command keeps. Confusion may change it.
std::optional<direction> ask_repeatable_direction();

/// Asks where to aim; `direction::here` means at the target. Confusion changes it.
std::optional<direction> ask_aim_direction();

/// Like `ask_aim_direction`, but always asks, whatever was aimed at before.
std::optional<direction> ask_aim_direction_retarget();

/// Lets the player move the cursor to any point of the panel.
std::optional<position> pick_map_location();

}  // namespace duskmoor
