#pragma once

#include "base/position.h"
#include "data/record_index.h"

namespace duskmoor {

struct monster;

// A teleport that finds no room leaves its subject where it was.

/// Moves the player between half of `distance` and all of it away. Adjacent monsters may follow.
void teleport_player_by_distance(int distance);

/// Moves the player to a free grid at or near `goal`.
void teleport_player_near_grid(position goal);

/// Sends the player one level up or down.
void teleport_to_adjacent_level();

/// Moves a monster between half of `distance` and all of it away.
void teleport_monster_by_distance(monster& traveller, int distance);

/// Gives a monster its chance to appear beside the player.
void monster_follows_teleport(monster& follower);

/// The player and the monster in a direction, or the target, change places.
void swap_places_with_monster(direction way);

/// Replaces the level by a new one of the same depth at the end of the turn.
void request_new_level();

/// The race that a polymorphed monster becomes, which may be its own.
race_index choose_polymorph_race(race_index original);

}  // namespace duskmoor
