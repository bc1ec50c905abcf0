#pragma once

// What the player carries: the pack, the equipment and the pouch.

#include <optional>

#include "base/checked_array.h"
#include "objects/object.h"

namespace duskmoor {

/// A place in the inventory. The pack's slots, 0 to 22, come from `pack_slot`.
enum class slot {
    first_in_pack = 0,
    overflow = 23,
    weapon = 24,
    bow,
    left_ring,
    right_ring,
    neck,
    light,
    body,
    cloak,
    shield,
    head,
    hands,
    feet,
    first_in_pouch = 36,
    last_in_pouch = 41,
};

inline constexpr int pack_size = 23;
inline constexpr int armament_size = 12;
inline constexpr int pouch_size = 6;
inline constexpr int equipment_size = armament_size + pouch_size;
inline constexpr int inventory_size = 42;

/// The pack's slot with that number; `pack_size` gives the overflow slot.
constexpr slot pack_slot(int number) { return static_cast<slot>(number); }

/// Whether a slot belongs to the pack; the overflow slot does.
constexpr bool is_pack_slot(slot place) { return place <= slot::overflow; }

/// Whether a slot belongs to the equipment; the pouch does.
constexpr bool is_equipment_slot(slot place) { return place >= slot::weapon; }

constexpr bool is_pouch_slot(slot place) { return place >= slot::first_in_pouch; }

/// The pack without the overflow slot; weapon to boots; the pouch; those two together; everything.
inline constexpr auto pack_slots = enum_values<slot, pack_size>();
inline constexpr auto armament_slots = enum_values<slot, armament_size>(slot::weapon);
inline constexpr auto pouch_slots = enum_values<slot, pouch_size>(slot::first_in_pouch);
inline constexpr auto equipment_slots = enum_values<slot, equipment_size>(slot::weapon);
inline constexpr auto inventory_slots = enum_values<slot, inventory_size>();

/// The pack is kept without holes.
inline enum_array<slot, object, inventory_size> inventory;

/// The slots in use: of the pack with its overflow slot, and of the equipment with the pouch.
inline int pack_count = 0;
inline int equipment_count = 0;

/// The weight of the whole inventory, in tenths of a pound.
inline int carried_weight = 0;

/// The slot of an object that lies in the inventory.
inline slot slot_of(const object& item) {
    assert(&item >= inventory.begin() && &item < inventory.end());
    return static_cast<slot>(&item - inventory.data());
}

/// The objects in a run of slots, lowest first; empty slots are passed over.
class items_in_slots {
public:
    class iterator {
    public:
        iterator(object* at, object* end) : at_(at), end_(end) {
            while (at_ != end_ && at_->empty()) ++at_;
        }
        object& operator*() const { return *at_; }
        iterator& operator++() { return *this = iterator(at_ + 1, end_); }
        bool operator==(const iterator&) const = default;

    private:
        object* at_;
        object* end_;
    };

    items_in_slots(slot first, int count) : first_(&inventory[first]), end_(first_ + count) {}

    iterator begin() const { return {first_, end_}; }
    iterator end() const { return {end_, end_}; }

private:
    object* first_;
    object* end_;
};

/// What is in the pack, the overflow slot aside.
inline items_in_slots pack_items() { return {slot::first_in_pack, pack_size}; }

/// What is worn, wielded or in the pouch.
inline items_in_slots worn_items() { return {slot::weapon, equipment_size}; }

/// What the weapon hand holds; an empty object when it holds nothing.
inline const object& wielded_weapon() { return inventory[slot::weapon]; }

/// Everything that the player has.
inline items_in_slots carried_items() { return {slot::first_in_pack, inventory_size}; }

/// The letter of a slot within the pack or within the equipment.
constexpr char slot_letter(slot place) {
    return static_cast<char>('a' + to_int(place) - (is_pack_slot(place) ? 0 : to_int(slot::weapon)));
}

/// The slot in which an object would be worn, if it can be.
std::optional<slot> equip_slot_for_object(const object& item);

/// Empties the inventory.
void clear_inventory();

/// Changes the size of a carried stack. Wands that leave take their share of the charges.
/// A stack that reaches 0 stays until `tidy_pack_slot`.
void adjust_pack_item_quantity(slot place, int delta);

/// Removes a carried stack whose count has reached 0; later pack items move up.
void tidy_pack_slot(slot place);

/// Whether the pack can take an object without overflowing.
bool pack_has_room_for(const object& item);

/// Whether `add_to_pack` may join stacks and keep the pack's order.
enum class pack_merge { allowed, never };

/// Adds a copy of an object to the pack and returns its slot; none when even the overflow slot is taken.
std::optional<slot> add_to_pack(const object& item, pack_merge merging = pack_merge::allowed);

/// Puts a copy of an object into an empty equipment slot, and counts it and its weight.
void put_in_equipment_slot(const object& item, slot place);

/// Joins the pack's stacks where it can.
void merge_pack_stacks();

/// Restores the pack's order.
void sort_pack();

/// Moves equipment to the pack and returns its slot there; none when it fell to the floor instead.
std::optional<slot> take_off_item(slot place, int count);

/// Drops carried items at the player's feet, taking them off first if need be.
void drop_pack_item(slot place, int count);

}  // namespace duskmoor
