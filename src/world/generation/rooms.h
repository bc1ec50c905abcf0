#pragma once

// The ordinary rooms. Each is built around a centre, and fits in 11 rows by 33 columns.

#include "base/position.h"

namespace duskmoor {

/// A rectangle, now and then with pillars or ragged edges.
void simple_room(position centre);

/// Two rectangles run together.
void overlapping_room(position centre);

/// A cross, perhaps with something at the crossing.
void cross_room_with_variants(position centre);

/// A large room that holds a second one.
void inner_room_with_variants(position centre);

/// Builds the two walls of a large room, without a door, and returns the inside of the inner one.
rectangle build_double_room(position centre, bool lit);

/// Puts a secret door in the middle of one of the inner walls of a large room.
void hide_door_in_inner_wall(position centre);

}  // namespace duskmoor
