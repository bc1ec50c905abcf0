#pragma once

#include <string>
#include <string_view>

#include "base/colour.h"
#include "player/player.h"

namespace duskmoor {

/// A spell as the character's class casts it: its base figures moved by the class's grade in the realm.
struct class_spell {
    std::string_view name;
    int level = 0;
    int mana = 0;
    int fail = 0;  ///< Percent, before level and stats count.
    int experience = 0;
    std::string_view info;  ///< The unevaluated formulas.
    std::string_view description;
};

/// A spell with the character's knowledge of it, as the spell lists show it.
struct listed_spell : class_spell {
    bool forgotten = false;
    bool learned = false;
    bool worked = false;
    std::string status;  ///< "unknown", "untried", "forgotten", or else what the spell does in figures.
    colour status_colour = colour::white;
    colour book_colour = colour::white;
};

/// Spell `index`, 0 to 31, of a realm, for the character's class.
class_spell fill_spell_info(realm_id realm, int index);

/// The same with its status.
listed_spell fill_spell_info_with_status(realm_id realm, int index);

/// The info formulas of a spell, worked out for the character.
std::string spell_effect_info_text(realm_id realm, int index);

}  // namespace duskmoor
