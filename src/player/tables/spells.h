#pragma once

#include <string_view>

#include "player/player.h"

namespace duskmoor {

inline constexpr int spells_per_book = 8;
inline constexpr int books_per_realm = 4;
inline constexpr int spells_per_realm = spells_per_book * books_per_realm;

/// A spell's base figures, from which a class's grade in the realm derives its own.
struct spell_row {
    std::string_view name;
    int level;
    int mana;
    int fail;               ///< Percent.
    int experience;         ///< For the first cast.
    std::string_view info;  ///< Formulas for the spell list, or empty; PLEV is the character's level.
};

/// Spell `index`, 0 to 31, of a realm.
const spell_row& spell_info(realm_id realm, int index);

/// The sentence shown when browsing a spell.
std::string_view spell_description(realm_id realm, int index);

/// "Miracles" and so on; "no magic" for none.
std::string_view realm_name(realm_id realm);

/// The object type of a realm's books.
constexpr object_type book_type_of(realm_id realm) {
    return static_cast<object_type>(to_int(object_type::miracles_book) + to_int(realm) - 1);
}

/// The realm whose books have this type; none for anything but a book.
constexpr realm_id realm_of_book(object_type type) {
    return is_book(type) ? all_realms[to_int(type) - to_int(object_type::miracles_book)] : realm_id::none;
}

}  // namespace duskmoor
