#pragma once

#include <string_view>

#include "support/dungeon_fixture.h"

namespace duskmoor {

/// A dungeon whose player can be made a caster of any class, realm and level.
class Spellcaster : public Dungeon {
protected:
    /// Makes the character anew, with 3000 hit points, 500 mana, stats that count as 12 and no spell
    /// learned. The pack holds the four books of the first realm as a to d.
    static void become(class_id calling, int level, realm_id first = realm_id::none,
                       realm_id second = realm_id::none);

    /// Learns a spell that has been cast before, so that it brings no experience.
    static void know(realm_id realm, int index);

    /// Until the bonuses are next worked out, the casting stat is as high as can be.
    static void concentrate();

    /// Knows a spell of the first realm and casts it once, answering its prompts with `keys`.
    void cast(int index, std::string_view keys = "");

    /// Whether a logged message holds a text.
    static bool was_told(std::string_view text);
};

}  // namespace duskmoor
