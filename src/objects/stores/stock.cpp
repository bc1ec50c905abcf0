/*
 * Keeps each store's stacks packed in slots 0 to stock_count - 1 and in order, and moves objects
 * between the player's form and the shelf's. Adding first looks for a stack to join and only then
 * for a place to insert. Stores that keep things as left use the pack's stacking rules and order;
 * shops first convert the object with as_shop_stock, and stock_portion reverses the wand part of
 * that on the way out. Both forms share store_list, so a test must use the form its store holds.
 */
#include "objects/stores/stock.h"

#include <algorithm>

#include "objects/item_order.h"
#include "objects/knowledge.h"
#include "objects/stacking.h"
#include "objects/value.h"
#include "player/tables/classes.h"

namespace duskmoor {
namespace {

bool general_store_buys(const object& item) {
    using enum object_type;
    return is_ammunition(item.tval) || item.is_any(bottle, spike, digger, cloak, light, flask, food);
}

bool temple_buys(const object& item) {
    using enum object_type;
    // Blades and polearms are settled here, so one without the flag is refused whatever follows.
    if (item.is_any(polearm, sword)) return object_has_flag(item, object_flag::BLESSED);
    return item.is_any(hafted, scroll, potion, miracles_book, death_book, demonic_book);
}

bool magic_shop_buys(const object& item) {
    using enum object_type;
    if (is_book(item.tval)) return !item.is(miracles_book);
    return item.is_any(amulet, ring, staff, wand, rod, scroll, potion, light_source::wisp_lamp);
}

/// An object as a shop shelves it. Charges that do not divide evenly among wands are lost.
object as_shop_stock(object item) {
    // Turns a pool of charges into charges per wand: 7 charges on 2 wands become 3 each. The max
    // guards against dividing by zero for an empty stack.
    if (item.is(object_type::wand)) item.pval /= std::max(item.number, 1);
    item.ident.set(ident_flag::fully_known);
    item.inscription = 0;
    return item;
}

// Chests never match, so each one added takes a slot of its own.
bool stock_items_match(const object& a, const object& b) {
    return a.kind == b.kind && !a.is(object_type::chest) && have_equal_figures(a, b) &&
           a.extra_flags == b.extra_flags && a.discount == b.discount;
}

// Higher tval comes first, then lower sval, then lower pval for rods, and last the higher value.
// Full ties give false both ways, so a new item goes behind its equals.
bool is_shelved_before(const object& item, const object& other) {
    if (item.tval != other.tval) return item.tval > other.tval;
    if (item.sval != other.sval) return item.sval < other.sval;
    if (item.is(object_type::rod) && item.pval != other.pval) return item.pval < other.pval;
    return object_apparent_value(item) > object_apparent_value(other);
}

// The order depends on the player's spell type as well as on the objects, unlike that of the
// shelves.
bool is_stowed_before(const object& item, const object& other) {
    return belongs_before(item, other, {static_cast<object_type>(player_magic_row().spell_type)});
}

using pair_test = bool (*)(const object&, const object&);

/// The first slot whose stack passes a test together with an object.
std::optional<int> find_slot(const store& shop, const object& item, pair_test test) {
    for (int slot = 0; slot < shop.stock_count; ++slot) {
        // The new object is always the first argument, which matters for the ordering tests, as
        // they are not symmetric.
        if (test(item, shop.stock[slot])) return slot;
    }
    return std::nullopt;
}

std::optional<int> insert_in_order(store& shop, const object& item, pair_test goes_before) {
    if (shop.stock_count == stock_capacity) return std::nullopt;
    // The place is just before the first stack that the item precedes, or at the end when there is
    // none.
    const int slot = find_slot(shop, item, goes_before).value_or(shop.stock_count);
    // Raised before wares() is read again, so that a range ending at the count includes the slot
    // the last stack moves into.
    ++shop.stock_count;
    std::shift_right(shop.wares().begin() + slot, shop.wares().end(), 1);
    shop.stock[slot] = loose_copy(item);
    return slot;
}

std::optional<int> add_to_home(store& home, const object& item) {
    const std::optional<int> slot = find_slot(home, item, objects_can_stack);
    if (!slot) return insert_in_order(home, item, is_stowed_before);
    merge_stacks(home.stock[*slot], item);
    return slot;
}

std::optional<int> add_to_shop(store& shop, const object& item) {
    // The item arrives here already marked as fully known, so this judges its value in that state.
    if (object_apparent_value(item) <= 0) return std::nullopt;
    const std::optional<int> slot = find_slot(shop, item, stock_items_match);
    if (!slot) return insert_in_order(shop, item, is_shelved_before);
    object& stack = shop.stock[*slot];
    // Items beyond the limit are dropped, and the slot is still returned as a success.
    stack.number = std::min(stack.number + item.number, stack_limit);
    return slot;
}

}  // namespace

item_filter goods_bought_by(store_kind kind) {
    switch (kind) {
        case store_kind::general: return general_store_buys;
        case store_kind::armoury: return [](const object& item) { return is_armour(item.tval); };
        case store_kind::weaponsmith:
            return [](const object& item) { return is_weapon_or_ammunition(item.tval); };
        case store_kind::temple: return temple_buys;
        case store_kind::alchemist:
            return [](const object& item) { return item.is_any(object_type::scroll, object_type::potion); };
        case store_kind::magic_shop: return magic_shop_buys;
        case store_kind::library: return [](const object& item) { return is_book(item.tval); };
        case store_kind::inn:
        case store_kind::hall_of_records: return [](const object&) { return false; };
        // An empty filter, unlike the inn's, which exists and turns everything down.
        default: return {};
    }
}

bool stock_has_room(store_kind kind, const object& item) {
    const store& shop = store_list[kind];
    // This does not look at value, so a shop with a free slot can still refuse a worthless item in
    // add_to_stock.
    if (shop.stock_count < stock_capacity) return true;
    if (keeps_things_as_left(kind)) return find_slot(shop, item, objects_can_stack).has_value();
    return find_slot(shop, as_shop_stock(item), stock_items_match).has_value();
}

std::optional<int> add_to_stock(store_kind kind, const object& item) {
    store& shop = store_list[kind];
    return keeps_things_as_left(kind) ? add_to_home(shop, item) : add_to_shop(shop, as_shop_stock(item));
}

object stock_portion(store_kind kind, int slot, int count) {
    object stack = store_list[kind].stock[slot];
    // Works on a copy, so the shelf is untouched. For 3 wands of 5 charges, split_stack is given a
    // pool of 15 to divide.
    if (stack.is(object_type::wand) && !keeps_things_as_left(kind)) stack.pval *= stack.number;
    return split_stack(stack, count);
}

void remove_from_stock(store_kind kind, int slot, int count) {
    store& shop = store_list[kind];
    object& stack = shop.stock[slot];
    if (count >= stack.number) {
        // Closes the gap and then clears the slot left over at the end. Slot numbers above this
        // one drop by one, so a caller must not reuse old ones.
        std::shift_left(shop.wares().begin() + slot, shop.wares().end(), 1);
        clear_object(shop.stock[--shop.stock_count]);
    } else if (keeps_things_as_left(kind)) {
        // Wands here share one pool of charges, so the split is left to split_stack; a shop's
        // charges are per wand, and lowering the number is enough.
        split_stack(stack, count);
    } else {
        stack.number -= count;
    }
}

}  // namespace duskmoor
