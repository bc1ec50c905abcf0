#pragma once

#include "objects/inventory.h"
#include "objects/object_list.h"

namespace duskmoor {

/// Where an item that the player can reach is: an inventory slot or an object on the floor.
/// It names the place; whatever tidies, sorts or compacts may put something else there.
class item_ref {
public:
    constexpr item_ref(slot place) : number_(to_int(place)) {}
    static item_ref on_floor(const object& item) { return item_ref(-index_of(item)); }

    /// The reverse of `number`; none for a number that names no place.
    static constexpr std::optional<item_ref> from_number(int number) {
        if (number <= -object_list_size || number >= inventory_size) return std::nullopt;
        return item_ref(number);
    }

    /// The slot's number, or the floor object's index negated, as the repeat record keeps it.
    constexpr int number() const { return number_; }

    constexpr bool is_on_floor() const { return number_ < 0; }
    constexpr bool is_carried() const { return !is_on_floor(); }
    constexpr bool is_in_pack() const { return is_carried() && is_pack_slot(place()); }
    constexpr bool is_in_pouch() const { return is_carried() && is_pouch_slot(place()); }

    /// Whether it is worn, wielded or in the pouch.
    constexpr bool is_equipped() const { return is_carried() && is_equipment_slot(place()); }

    /// The slot of a carried item.
    constexpr slot place() const {
        assert(is_carried());
        return static_cast<slot>(number_);
    }

    object& operator*() const { return is_on_floor() ? object_list[-number_] : inventory[place()]; }
    object* operator->() const { return &**this; }

    constexpr bool operator==(const item_ref&) const = default;

private:
    explicit constexpr item_ref(int number) : number_(number) {}

    int number_;
};

/// "You have ..." and "You see ...".
void report_pack_item(slot place);
void report_floor_item(const object& item);
void report_item(item_ref item);

/// Tells the charges left in a known wand or staff.
void report_pack_item_charges(slot place);
void report_floor_item_charges(const object& item);
void report_item_charges(item_ref item);

/// `adjust_pack_item_quantity` or `adjust_floor_item_quantity`, as the place demands.
void adjust_item_quantity(item_ref item, int delta);

/// `tidy_pack_slot` or `tidy_floor_object`, as the place demands.
void tidy_item(item_ref item);

/// Takes `count` items off a stack, tells what is left and removes the stack if that is nothing.
void use_up_item(item_ref item, int count = 1);

/// Takes `count` items off a stack without a word, tidies its place and returns them.
object take_from_stack(item_ref item, int count);

}  // namespace duskmoor
