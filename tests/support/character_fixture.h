#pragma once

#include "objects/inventory.h"
#include "player/pending_work.h"
#include "support/terminal_fixture.h"

namespace duskmoor {

/// A character on a level of a single grid, for the rules that concern the character alone.
/// It begins as a fed Florentian Warrior of level 1, whose every level is worth ten hit points.
class Character : public Terminal {
protected:
    Character();

    /// Makes the character anew, without equipment and with all natural stats at `stats`.
    static void become(race_id race, class_id calling, int level, int stats = 15,
                       sign_id sign = sign_id::free);

    /// Puts an unidentified item without powers into a slot; its weight burdens nobody.
    static object& equip(slot place, kind_key kind, int weight = 10);

    /// Works out everything that follows from the character's present state.
    static void recalculate();
};

}  // namespace duskmoor
