#pragma once

// The spells of a book: which of them can be chosen, and the lists in which the player sees them.

#include <optional>
#include <string_view>

#include "magic_commands/casting_rules.h"
#include "objects/item_prompt.h"
#include "player/class_spells.h"
#include "player/tables/spells.h"

namespace duskmoor {

/// One of the four books of a realm.
struct spell_book {
    realm_id realm;
    int volume;

    explicit spell_book(const object& book) : realm(realm_of_book(book.tval)), volume(book.sval) {}

    /// The realm's index of the book's spell `entry`, 0 to 7.
    int spell(int entry) const { return volume * spells_per_book + entry; }

    bool holds(int index) const { return index >= spell(0) && index < spell(spells_per_book); }
};

/// Why a spell is being chosen.
enum class spell_use { casting, study };

inline casting_demands demands_of(const class_spell& spell) { return {spell.level, spell.mana, spell.fail}; }

/// Whether an object is one of the books of the player's realms.
bool is_readable_book(const object& item);

/// Shows a book that the player has chosen in the recall sub-window.
spell_book open_book(const object& book);

/// Whether a spell can be cast, or else learned, right now.
bool spell_is_castable(realm_id realm, int index, spell_use use);

/// Whether that holds for any spell of a book.
bool book_offers_spell(spell_book book, spell_use use);

/// In a hundred, how often the player fails at a spell as he is now.
int spell_failure_chance(realm_id realm, int index);

/// Prints the menu of a book's spells with its top left corner at a row and column.
void print_spells(spell_book book, int row, int column);

/// Asks for a spell of a book that offers one, and returns its index in the realm; none for Escape.
std::optional<int> choose_spell_in_book(spell_book book, spell_use use);

}  // namespace duskmoor
