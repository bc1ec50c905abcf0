/*
 * Changes what the stores have for sale and who owns them. One turnover sells off part of the
 * stock and then orders new wares until a rolled number of stacks is reached; filling a store is
 * just a run of turnovers. All of it works directly on the shared store_list, and the black market
 * also looks at the stock of the first six stores, so the order in which stores are turned over
 * matters to it. Stores that keep things as left, the hall of records and the guild are passed
 * over.
 */
#include "objects/stores/turnover.h"

#include <algorithm>
#include <optional>

#include "base/inscriptions.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "objects/creation.h"
#include "objects/knowledge.h"
#include "objects/new_magic.h"
#include "objects/stores/stock.h"
#include "objects/value.h"
#include "world/level.h"

namespace duskmoor {
namespace {

// A turnover sells off and brings in up to nine stacks, and aims to keep from six to eighteen.
constexpr int turnover_stacks = 9;
constexpr int fewest_stacks = 6;
constexpr int most_stacks = 18;
constexpr int inn_stacks = 4;
constexpr int turnovers_to_fill_store = 10;

/// A store whose wares are too few to make up its stacks gives up after so many rounds that add none.
constexpr int fruitless_round_limit = 1000;
constexpr int attempts_per_round = 4;

// Objects for the black market are made at levels 25 to 49, as the same number serves as the base
// and as the bound of the roll.
constexpr int black_market_level = 25;
constexpr int black_market_least_value = 10;
constexpr int shop_level = 5;
constexpr int least_value_for_discount = 5;
constexpr int new_owners_discount = 50;

/// The stores whose plain wares the black market is too proud to stock.
constexpr auto high_street_stores = enum_values<store_kind, to_int(store_kind::black_market)>();

bool has_turnover(store_kind kind) {
    return !keeps_things_as_left(kind) && !is_one_of(kind, store_kind::hall_of_records, store_kind::guild);
}

// Only plain items can overlap. An ego item or one with a positive bonus is welcome even if a shop
// sells the same kind, because the shops are compared by kind alone.
bool black_market_overlap(const object& item) {
    if (item.is_ego() || item.to_a > 0 || item.to_h > 0 || item.to_d > 0) return false;
    return std::ranges::any_of(high_street_stores, [&](store_kind kind) {
        return std::ranges::count(store_list[kind].wares(), item.kind, &object::kind) != 0;
    });
}

void drop_black_market_overlap() {
    const store& market = store_list[store_kind::black_market];
    // Goes from the last slot to the first, so that removing a stack cannot shift one that is
    // still to be checked.
    for (int slot = market.stock_count - 1; slot >= 0; --slot) {
        const object& stack = market.stock[slot];
        if (black_market_overlap(stack)) remove_from_stock(store_kind::black_market, slot, stack.number);
    }
}

void sell_off(store_kind kind) {
    const store& shop = store_list[kind];
    // With 15 stacks and a roll of 4 the target is 11. With 5 stacks it is raised to 6, so nothing
    // is sold.
    const int target = std::clamp(shop.stock_count - randint(turnover_stacks), fewest_stacks, most_stacks);
    while (shop.stock_count > target) {
        const int slot = random_below(shop.stock_count);
        int sold = shop.stock[slot].number;
        // A quarter of the time the whole stack goes, a quarter of the time half of it, rounded
        // up, and otherwise one item. Of 7 items that is 7, 4 or 1. The loop counts stacks, so a
        // sale of part of one brings the target no nearer yet.
        if (percent_chance(50)) sold = (sold + 1) / 2;
        if (percent_chance(50)) sold = 1;
        remove_from_stock(kind, slot, sold);
    }
}

/// How many come in one delivery: the cheaper, the more.
int roll_quantity(const object& item, int value) {
    int quantity = 1;
    // Each call adds its rolls of 0 to bound - 1 if the item is worth no more than the given
    // value, and the calls add up. Ammunition worth 5 passes all three steps, 15 rolls in all, for
    // 1 to 61 pieces; at 40 it misses the first and gets 1 to 41.
    const auto add_up_to_value = [&](int dearest, int rolls, int bound) {
        for (int roll = 0; roll < rolls && value <= dearest; ++roll) quantity += random_below(bound);
    };
    if (item.is(object_type::spike) || is_ammunition(item.tval)) {
        for (const int dearest : {5, 50, 500}) add_up_to_value(dearest, 5, 5);
    } else if (is_weapon(item.tval) || is_armour(item.tval)) {
        // Ego items and dragon armour come singly, however cheap they are.
        if (item.is_ego() || item.is(object_type::dragon_armour)) return 1;
        for (const int dearest : {10, 100}) add_up_to_value(dearest, 3, 5);
    } else if (item.is_any(object_type::light, object_type::flask, object_type::food)) {
        for (const int dearest : {5, 20}) add_up_to_value(dearest, 3, 5);
    } else if (item.is_any(object_type::scroll, object_type::potion)) {
        add_up_to_value(60, 3, 5);
        add_up_to_value(240, 1, 5);
    } else if (is_book(item.tval)) {
        add_up_to_value(50, 2, 3);
        add_up_to_value(500, 1, 3);
    }
    return quantity;
}

// The chances are tried in turn and the first that succeeds decides, so 50 is only rolled for
// after 25 has failed.
int roll_discount(int value) {
    if (value < least_value_for_discount) return 0;
    if (one_in(25)) return 25;
    if (one_in(150)) return 50;
    if (one_in(300)) return 75;
    return one_in(500) ? 90 : 0;
}

void make_up_delivery(object& item) {
    const int value = object_apparent_value(item);
    const int quantity = roll_quantity(item, value);
    item.discount = roll_discount(value);
    // The discount is taken back before the number is worked out, since it also lowers the number.
    if (item.discount != 0 && item.is_random_artefact()) {
        if (options.debug_mode && options.debug_peek) message_show("No discount on random artefacts.");
        item.discount = 0;
    }
    // A discounted delivery is smaller: 10 items at 25 per cent become 8. The division rounds down
    // what is taken off, so at least one item is left, even for a single item at 90 per cent.
    item.number = quantity - quantity * item.discount / 100;
}

/// One identified object of the kinds that a store deals in; an empty record when none can be drawn.
object draw_ware(store_kind kind) {
    kind_index ware = 0;
    int level = 0;
    if (kind == store_kind::black_market) {
        level = black_market_level + random_below(black_market_level);
        ware = pick_kind_for_level(level);
    } else {
        // Needs a sale table with something in it, which restock makes sure of. A kind listed
        // several times is drawn more often.
        ware = random_element(store_list[kind].sale_table);
        level = randint(shop_level);
    }
    if (ware == 0) return {};

    object item = init_object_from_kind(ware);
    enchant_new_object(item, level, fixed_artefacts::barred);
    // Torches and lanterns are sold with half of their fuel limit.
    if (item.is(light_source::torch)) item.pval = torch_fuel_limit / 2;
    if (item.is(light_source::lantern)) item.pval = lantern_fuel_limit / 2;
    mark_object_identified(item, auto_destroy::skip);
    item.ident.set(ident_flag::store_bought);
    return item;
}

// The empty record from draw_ware is refused before its value is asked for. An ordinary shop takes
// anything of some value, while the black market wants at least 10 and no overlap.
bool is_worth_stocking(store_kind kind, const object& item) {
    if (item.empty() || item.is(object_type::chest)) return false;
    const int value = object_apparent_value(item);
    if (kind != store_kind::black_market) return value > 0;
    return value >= black_market_least_value && !black_market_overlap(item);
}

// Makes up to four draws and stocks the first that will do. If none does, the round brings
// nothing, and restock counts it as fruitless.
void order_one_delivery(store_kind kind) {
    for (int attempt = 0; attempt < attempts_per_round; ++attempt) {
        object item = draw_ware(kind);
        if (!is_worth_stocking(kind, item)) continue;
        make_up_delivery(item);
        add_to_stock(kind, item);
        return;
    }
}

void restock(store_kind kind) {
    const store& shop = store_list[kind];
    // The black market draws by level and so needs no sale table.
    if (shop.sale_table.empty() && kind != store_kind::black_market) return;

    int target = std::clamp(shop.stock_count + randint(turnover_stacks), fewest_stacks, most_stacks);
    // Set after the clamp, because four is below the least that other stores aim for.
    if (kind == store_kind::inn) target = inn_stacks;

    int fruitless_rounds = 0;
    while (shop.stock_count < target && fruitless_rounds < fruitless_round_limit) {
        const int stacks = shop.stock_count;
        order_one_delivery(kind);
        // A delivery that joins a stack already there adds none, so it counts as fruitless too.
        // The count is never set back within a restock, which makes sure that the loop ends.
        if (shop.stock_count == stacks) ++fruitless_rounds;
    }
}

void forget_customer(store& shop) { shop.insults = shop.good_buys = shop.bad_buys = shop.closed_until = 0; }

}  // namespace

// The entrance and the sale table stay as they are. Clearing bought locks the home again until the
// player buys it.
void reset_store(store_kind kind) {
    store& shop = store_list[kind];
    shop.owner = random_below(owners_per_store);
    shop.bought = false;
    forget_customer(shop);
    shop.stock_count = 0;
    shop.stock.fill({});
}

void turn_over_store_stock(store_kind kind) {
    if (!has_turnover(kind)) return;
    // Making wares must not leave its mark on the rating of the level, so the present value is
    // held for the length of the turnover.
    const scoped_value stock_is_not_rated(level_rating, level_rating);
    store_list[kind].insults = 0;
    // Other stores may have begun to sell a kind since the market took it in, so the overlap is
    // cleared out before anything else is sold.
    if (kind == store_kind::black_market) drop_black_market_overlap();
    sell_off(kind);
    restock(kind);
}

void fill_store(store_kind kind) {
    // One turnover of an empty store aims at no more than nine stacks, so it takes several to
    // build up a fuller stock.
    for (int turnover = 0; turnover < turnovers_to_fill_store; ++turnover) turn_over_store_stock(kind);
}

void turn_over_all_stores() {
    // The black market comes after the six stores it is compared with, so it sees their new wares
    // and not the old ones.
    for (const store_kind kind : all_store_kinds) turn_over_store_stock(kind);
}

void replace_store_owner(store_kind kind) {
    if (!has_turnover(kind)) return;
    store& shop = store_list[kind];
    // Draws again until the number differs, which needs more than one possible owner.
    for (const int old_owner = shop.owner; shop.owner == old_owner;)
        shop.owner = random_below(owners_per_store);
    forget_customer(shop);
    for (object& stack : shop.wares()) {
        // The price that was fixed with the old owner no longer holds, so the player has to haggle
        // again.
        stack.ident.clear(ident_flag::fixed_price);
        stack.inscription = inscription_intern("on sale");
        // The new discount replaces the old one: a stack at 75 per cent goes to 50. Random
        // artefacts keep the discount they have, though they get the inscription.
        if (!stack.is_random_artefact()) stack.discount = new_owners_discount;
    }
}

// Flags a copy, so the caller's object is unchanged. The goods skip the tests of
// is_worth_stocking, and the caller is not told in which slot they end up.
void put_in_black_market(const object& item) {
    object loot = item;
    loot.ident.set(ident_flag::store_bought);
    add_to_stock(store_kind::black_market, loot);
}

}  // namespace duskmoor
