#pragma once

// Bringing monsters into the level. After a success `last_created_monster` is the newest of them.

#include "base/position.h"
#include "data/record_index.h"

namespace duskmoor {

struct monster;

/// How a new monster arrives; `{}` is awake, without its group and hostile.
struct monster_arrival {
    bool asleep = false;
    bool group = false;  ///< A race that goes in groups brings one. Escorts come in any case.
    bool ally = false;
};

/// Places exactly one monster; false when the grid or the race does not allow it.
bool create_monster_at(position grid, race_index race, monster_arrival how = {});

/// Grows a group of the race around its leader's grid.
void create_monster_group(position leader, race_index race, monster_arrival how = {});

/// Places a monster with its escorts and, if asked, its group; true when the leader was placed.
bool create_monster_with_company(position grid, race_index race, monster_arrival how = {});

/// How the child of `breed_monster` comes out.
struct offspring {
    bool ally = false;
    bool clone = false;  ///< It will drop no loot.
};

/// Places another of the parent's race beside it; true when there was room.
bool breed_monster(monster& parent, offspring child = {});

}  // namespace duskmoor
