#include "trial/town_visit.h"

#include <optional>
#include <string>

#include "base/input/read_key.h"
#include "magic_commands/spell_list.h"
#include "objects/inventory.h"
#include "objects/stores/store.h"
#include "objects/stores/store_screen.h"
#include "player/player.h"
#include "trial/hands.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// What a careful player takes down: a few of each, the most needed first.
struct purchase {
    store_kind store;
    kind_key kind;
    int wanted;
};
constexpr purchase shopping_list[] = {
    {store_kind::temple, potion::salving, 4},
    {store_kind::temple, potion::mending, 3},
    {store_kind::alchemist, scroll::short_flight, 3},
    {store_kind::general, flask::oil, 2},
    {store_kind::temple, potion::deep_mending, 2},
};

/// Gold that each of these purchases leaves for the next.
constexpr int gold_kept_for_more = 0;

int number_carried(kind_key kind) {
    int number = 0;
    for (const object& item : pack_items()) {
        if (item.is(kind)) number += item.number;
    }
    return number;
}

std::optional<char> stock_letter(store_kind store, kind_key kind) {
    const std::span<const object> wares = store_list[store].wares();
    for (std::size_t i = 0; i < wares.size() && i < stock_lines_per_page; ++i) {
        if (wares[i].is(kind)) return static_cast<char>('a' + i);
    }
    return std::nullopt;
}

/// The player is moved to the door, which walking there would also do, only slower.
void enter_store(hands& fingers, store_kind store) {
    set_player_position(store_list[store].entrance);
    fingers.command(" ");
    fingers.store_command("_");
}

/// Buys one at a time, so that the price never has to be worked out in advance.
void buy(hands& fingers, const purchase& wish) {
    for (int bought = number_carried(wish.kind); bought < wish.wanted; ++bought) {
        const std::optional<char> letter = stock_letter(wish.store, wish.kind);
        const int gold = player.gold;
        if (!letter || gold <= gold_kept_for_more) return;
        fingers.store_command(std::string{'p', *letter});
        if (player.gold == gold) return;
    }
}

std::optional<char> first_book_letter() {
    for (const object& item : pack_items()) {
        if (is_readable_book(item)) return slot_letter(slot_of(item));
    }
    return std::nullopt;
}

/// The library teaches from the books in the pack, first spells first.
void learn_spells(hands& fingers) {
    const std::optional<char> book = first_book_letter();
    if (!book) return;
    enter_store(fingers, store_kind::library);
    for (int tries = 0; player.spells_to_learn > 0 && tries < spells_per_book; ++tries) {
        const object& item = inventory[pack_slot(*book - 'a')];
        const spell_book pages(item);
        std::optional<int> entry;
        for (int i = 0; i < spells_per_book && !entry; ++i) {
            if (spell_is_castable(pages.realm, pages.spell(i), spell_use::study)) entry = i;
        }
        if (!entry) break;
        fingers.store_command(std::string{'r', *book, static_cast<char>('a' + *entry)});
    }
    fingers.back_to_map();
}

}  // namespace

void visit_town(hands& fingers) {
    if (player.realm1 != realm_id::none) learn_spells(fingers);
    for (const purchase& wish : shopping_list) {
        enter_store(fingers, wish.store);
        buy(fingers, wish);
        fingers.back_to_map();
    }
}

}  // namespace duskmoor
