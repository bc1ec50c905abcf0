#include "trial/town_visit.h"

#include <optional>
#include <span>
#include <string>

#include "base/input/read_key.h"
#include "magic_commands/spell_list.h"
#include "objects/inventory.h"
#include "objects/stores/store.h"
#include "objects/stores/store_screen.h"
#include "player/player.h"
#include "trial/attack_spells.h"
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
    {store_kind::temple, potion::salving, 4},         {store_kind::temple, potion::mending, 3},
    {store_kind::alchemist, scroll::short_flight, 3}, {store_kind::general, flask::oil, 2},
    {store_kind::temple, potion::deep_mending, 2},
};

/// A warlock fights bare-handed, and so burning oil and a sling, which his patron does not mind, are
/// what he kills with until his spells can; they come before all but the first draughts.
constexpr purchase warlocks_shopping_list[] = {
    {store_kind::temple, potion::salving, 5},         {store_kind::general, flask::oil, 15},
    {store_kind::weaponsmith, launcher::sling, 1},    {store_kind::weaponsmith, sling_shot::plain, 25},
    {store_kind::general, sling_shot::plain, 25},     {store_kind::temple, potion::mending, 4},
    {store_kind::alchemist, scroll::short_flight, 3}, {store_kind::general, flask::oil, 30},
    {store_kind::temple, potion::deep_mending, 2},
};

/// With so few hit points, a warlock spends what is left on light armour: the first of each row that the
/// armoury has, for each place that he has nothing on.
constexpr kind_key warlocks_armour[][3] = {
    {soft_armour::leather_cuirass, soft_armour::buff_coat, soft_armour::quilted_jack},
    {shield::buckler, shield::targe, shield::heater},
    {helm::arming_cap, helm::kettle_hat, helm::barbute},
    {boots::pilgrims, boots::hobnailed, boots::pilgrims},
};

/// Whoever comes without a weapon buys the first of these that the smith has.
constexpr kind_key plain_weapons[] = {sword::dagger, sword::baselard, sword::xiphos, sword::gladius,
                                      sword::hanger};

/// Gold that each of these purchases leaves for the next.
constexpr int gold_kept_for_more = 0;

/// What is worn counts, so that a return to the town buys no second sling.
int number_carried(kind_key kind) {
    int number = 0;
    for (const object& item : pack_items()) {
        if (item.is(kind)) number += item.number;
    }
    for (const object& item : worn_items()) {
        if (item.is(kind)) number += item.number;
    }
    return number;
}

char letter_carried(kind_key kind) {
    for (const object& item : pack_items()) {
        if (item.is(kind)) return slot_letter(slot_of(item));
    }
    return 0;
}

/// Enchanted shot costs many times the plain, and is bought by the score only when plain.
bool is_worth_buying(const object& ware, kind_key kind) {
    if (!ware.is(kind)) return false;
    return !ware.is(object_type::shot) || (ware.to_h == 0 && ware.to_d == 0);
}

std::optional<char> stock_letter(store_kind store, kind_key kind) {
    const std::span<const object> wares = store_list[store].wares();
    for (std::size_t i = 0; i < wares.size() && i < stock_lines_per_page; ++i) {
        if (is_worth_buying(wares[i], kind)) return static_cast<char>('a' + i);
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

/// A spell to study: the letters of its book in the pack and of its place in the book.
struct lesson {
    char book = 0;
    char entry = 0;
    bool is_attack = false;
};

/// The next spell to learn, an aimed one before any other.
std::optional<lesson> next_lesson() {
    std::optional<lesson> chosen;
    for (const object& item : pack_items()) {
        if (!is_readable_book(item)) continue;
        const spell_book pages(item);
        for (int i = 0; i < spells_per_book; ++i) {
            if (!spell_is_castable(pages.realm, pages.spell(i), spell_use::study)) continue;
            const lesson each{slot_letter(slot_of(item)), static_cast<char>('a' + i),
                              is_attack_spell(pages.realm, pages.spell(i))};
            if (!chosen || (each.is_attack && !chosen->is_attack)) chosen = each;
        }
    }
    return chosen;
}

/// The library teaches from the books in the pack.
void learn_spells(hands& fingers) {
    enter_store(fingers, store_kind::library);
    for (int tries = 0; player.spells_to_learn > 0 && tries < spells_per_book; ++tries) {
        const std::optional<lesson> next = next_lesson();
        if (!next) break;
        fingers.store_command(std::string{'r', next->book, next->entry});
    }
    fingers.back_to_map();
}

void buy_a_weapon(hands& fingers) {
    enter_store(fingers, store_kind::weaponsmith);
    for (const kind_key weapon : plain_weapons) {
        if (!inventory[slot::weapon].empty()) break;
        const int carried = number_carried(weapon);
        buy(fingers, {store_kind::weaponsmith, weapon, carried + 1});
        if (number_carried(weapon) > carried) fingers.store_command(std::string{'w', letter_carried(weapon)});
    }
    // The smith's wares may go against the character's calling.
    if (player.weapon_unsuitable) fingers.store_command("t" + std::string(1, slot_letter(slot::weapon)));
    fingers.back_to_map();
}

/// Each piece is put on at once, so that the next row sees its place filled.
void buy_armour(hands& fingers) {
    enter_store(fingers, store_kind::armoury);
    for (const auto& choices : warlocks_armour) {
        for (const kind_key kind : choices) {
            if (!stock_letter(store_kind::armoury, kind)) continue;
            const int carried = number_carried(kind);
            buy(fingers, {store_kind::armoury, kind, carried + 1});
            if (number_carried(kind) > carried) fingers.store_command(std::string{'w', letter_carried(kind)});
            break;
        }
    }
    fingers.back_to_map();
}

}  // namespace

void visit_town(hands& fingers) {
    if (player.realm1 != realm_id::none) learn_spells(fingers);
    // A warlock's calling is to fight with his bare hands.
    if (inventory[slot::weapon].empty() && !player.is(class_id::warlock)) buy_a_weapon(fingers);
    const std::span<const purchase> wishes = player.is(class_id::warlock)
                                                 ? std::span<const purchase>(warlocks_shopping_list)
                                                 : std::span<const purchase>(shopping_list);
    for (const purchase& wish : wishes) {
        enter_store(fingers, wish.store);
        buy(fingers, wish);
        fingers.back_to_map();
    }
    if (player.is(class_id::warlock)) buy_armour(fingers);
}

}  // namespace duskmoor
