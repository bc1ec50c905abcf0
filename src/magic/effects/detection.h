#pragma once

#include <string_view>

#include "data/race_flags.h"

namespace duskmoor {

struct monster;

/// Shows a monster, wherever it is, until the player has acted again.
void mark_monster_detected(monster& found);

// Detections cover the part of the level that the map shows. Each tells whether it found anything.

/// Show monsters for a moment.
bool sense_unnatural_beings();
bool sense_monsters_by_race_flag(race_flag flag);
bool sense_evil_monsters();
bool sense_invisible_monsters();
bool sense_visible_monsters();
bool sense_monsters_by_symbols(std::string_view symbols);

/// Show things on the floor, and the monsters that pose as such.
bool sense_floor_objects();
bool sense_floor_gold();

/// How far `sense_magic_objects` reaches.
struct magic_sense {
    bool whole_level = false;
    bool gives_feeling = false;  ///< Also tells how good each object is.
};

/// Shows the magical objects on the floor.
bool sense_magic_objects(magic_sense reach = {});

/// Put terrain on the map.
bool sense_buried_treasure();
bool sense_stairs();
bool sense_doors();
bool sense_traps();

/// The usual combinations.
bool sense_doors_and_stairs();
bool sense_traps_doors_stairs();
bool sense_treasure_and_gold();

/// Traps, doors, stairs, treasure, objects and monsters.
bool sense_everything();

}  // namespace duskmoor
