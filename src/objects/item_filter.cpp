/*
 * Decides whether an object suits a filter, with the player's realms settling the question for
 * books.
 */
#include "objects/item_filter.h"

#include "player/player.h"
#include "player/tables/spells.h"

namespace duskmoor {
namespace {

// Relies on the book types from miracles to death being consecutive in the enumeration.
bool stands_for_own_books(object_type type) {
    return type >= object_type::miracles_book && type <= object_type::death_book;
}

}  // namespace

bool is_player_realm_book(object_type tval) { return player.has(realm_of_book(tval)); }

bool object_passes_item_filter(const object& item, const item_filter& filter) {
    if (filter.accept_all) return true;
    // Tests therefore need not cope with empty slots or gold.
    if (item.empty() || item.is(object_type::gold)) return false;
    if (filter.type) {
        // The exact type no longer matters here: a filter for death books accepts a tarot book if
        // the player has that realm.
        if (stands_for_own_books(*filter.type)) return is_player_realm_book(item.tval);
        if (!item.is(*filter.type)) return false;
    }
    return filter.test == nullptr || filter.test(item);
}

}  // namespace duskmoor
