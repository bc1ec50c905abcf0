#pragma once

// Sprinkling things around a point of a room.

#include "base/position.h"

namespace duskmoor {

/// Hides up to `count` traps within so many rows and columns of a centre.
void traps_around_point(position centre, int rows, int columns, int count);

/// Puts up to `count` objects or piles of gold near a centre.
void objects_around_point(position centre, int count);

/// Makes nine tries, `count` times over, at a sleeping monster on or beside a centre.
void monsters_around_point(position centre, int count);

/// Places a sleeping monster, with its group, from so many levels deeper than this one.
void place_deeper_monster(position at, int levels_deeper);

}  // namespace duskmoor
