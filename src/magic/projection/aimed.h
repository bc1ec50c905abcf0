#pragma once

#include <array>
#include <optional>

#include "base/position.h"
#include "magic/projection/projection.h"

namespace duskmoor {

enum class summon_type;

// The player's aimed projections. `direction::here` aims at the current target when there is one.
// Each returns whether the player noticed anything.

/// The current target, when `way` asks for it and there is one.
std::optional<position> aimed_target(direction way);

/// Sends an effect along a line that goes on beyond its target.
bool project_in_direction(effect_type type, direction way, int damage, projection_flags flags);

/// The eight directions in the order of their keys, for whatever is aimed all around.
inline constexpr std::array keypad_directions{
    direction::south_west, direction::south,      direction::south_east, direction::west,
    direction::east,       direction::north_west, direction::north,      direction::north_east};

/// Hits the first monster in line.
bool aim_bolt(effect_type type, direction way, int damage);

/// Hits every monster in line.
bool aim_beam(effect_type type, direction way, int damage);

/// Bursts at the target or the first obstacle; `direction::none` bursts around the player.
bool aim_ball(effect_type type, direction way, int damage, int radius);

/// A beam `percent` times in a hundred, otherwise a bolt.
bool aim_beam_or_bolt(int percent, effect_type type, direction way, int damage);

/// Bolts that win a monster over.
bool aim_taming_bolt(direction way, int power);
bool aim_enthral_bolt(direction way, int power);
bool aim_charm_bolt(direction way, int power);
bool aim_charm_kind_bolt(direction way, int power, summon_type only);

/// Bolts that harm or hinder a monster.
bool aim_death_bolt(direction way, int power);
bool aim_drain_life_bolt(direction way, int damage);
bool aim_scare_bolt(direction way, int power);
bool aim_stun_bolt(direction way, int power);
bool aim_confuse_bolt(direction way, int power);

/// Bolts whose power is the player's level.
bool aim_polymorph_bolt(direction way);
bool aim_stasis_bolt(direction way);
bool aim_sleep_bolt(direction way);
bool aim_slow_bolt(direction way);
bool aim_haste_bolt(direction way);

/// Bolts that do a monster a favour.
bool aim_clone_bolt(direction way);
bool aim_heal_monster_bolt(direction way);

/// Beams of a fixed strength.
bool aim_teleport_away_beam(direction way);
bool aim_unlocking_beam(direction way);
bool aim_door_breaking_beam(direction way);
bool aim_door_jamming_beam(direction way);
bool aim_stone_to_mud_beam(direction way);
bool aim_light_beam(direction way);

}  // namespace duskmoor
