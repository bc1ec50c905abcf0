/*
 * Keeps the inventory array in step with its two slot counts and the carried weight, and requests
 * the updates and redraws that each change calls for. Pack items lie in an unbroken run from the
 * first slot, which adding, removing, joining and sorting all preserve. Shrinking a stack and
 * clearing its slot are separate steps: adjust_pack_item_quantity may leave a count of 0, and
 * tidy_pack_slot then removes the record. Items taken off go through add_to_pack, and land on the
 * floor if it finds no slot.
 */
#include "objects/inventory.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "objects/dropping.h"
#include "objects/item_order.h"
#include "objects/item_ref.h"
#include "objects/naming.h"
#include "objects/stacking.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "player/tables/spells.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// The pack as a run of records; its end lies behind the overflow slot.
object* pack_begin() { return &inventory[slot::first_in_pack]; }
object* pack_end() { return &inventory[slot::overflow] + 1; }

/// Takes a record out of the pack and closes the gap.
void remove_from_pack(object& item) {
    // The copy includes the overflow slot, whose old contents would otherwise remain there as a
    // duplicate; hence the clearing that follows. The weight is left to the caller.
    std::copy(&item + 1, pack_end(), &item);
    clear_object(inventory[slot::overflow]);
    --pack_count;
}

/// The first stack before `end` that can take an object, or `end`.
object* stack_that_takes(const object& item, object* end) {
    return std::find_if(pack_begin(), end, [&](const object& stack) {
        return !stack.empty() && objects_can_stack(stack, item);
    });
}

/// Moves a pack item up to its place among those before it, and returns that place.
object& move_into_order(object& item) {
    // The search stops at the item itself, so an item that belongs before none of the others stays
    // where it is.
    object* place = std::find_if(pack_begin(), &item, [&](const object& other) {
        return belongs_before(item, other, {book_type_of(player.realm1), book_type_of(player.realm2)});
    });
    // Rotating shifts the records between the two places down by one and keeps their order. An
    // item moved from slot 5 to slot 2 pushes 2, 3 and 4 to 3, 4 and 5.
    std::rotate(place, &item, &item + 1);
    return *place;
}

// When the pouch is full this returns its last slot, still occupied, so a caller must empty that
// slot before using put_in_equipment_slot.
slot free_pouch_slot() {
    for (slot place : pouch_slots) {
        if (inventory[place].empty()) return place;
    }
    return slot::last_in_pouch;
}

std::string_view taking_off_phrase(slot place) {
    if (place == slot::weapon) return "You were wielding";
    return is_one_of(place, slot::bow, slot::light) ? "You were holding" : "You were wearing";
}

}  // namespace

std::optional<slot> equip_slot_for_object(const object& item) {
    if (is_melee_weapon(item.tval)) return slot::weapon;
    if (is_body_armour(item.tval)) return slot::body;
    switch (item.tval) {
        case object_type::bow: return slot::bow;
        case object_type::boots: return slot::feet;
        case object_type::gloves: return slot::hands;
        case object_type::helm:
        case object_type::crown: return slot::head;
        case object_type::shield: return slot::shield;
        case object_type::cloak: return slot::cloak;
        case object_type::light: return slot::light;
        case object_type::amulet: return slot::neck;
        case object_type::ring:
            // With both hands taken the answer is the left ring's slot, so the result is not
            // necessarily empty.
            return inventory[slot::right_ring].empty() ? slot::right_ring : slot::left_ring;
        case object_type::wand:
        case object_type::scroll:
        case object_type::potion: return free_pouch_slot();
        default: return std::nullopt;
    }
}

void clear_inventory() {
    inventory.fill({});
    pack_count = 0;
    equipment_count = 0;
    carried_weight = 0;
}

void adjust_pack_item_quantity(slot place, int delta) {
    object& item = inventory[place];
    // The weight follows the change that was really made, which may differ from the one asked for.
    const int change = change_stack_size(item, delta);
    if (change == 0) return;
    carried_weight += change * item.wgt;
    request(UPDATE_BONUSES, UPDATE_MANA, NOTICE_COMBINE, WINDOW_PACK, WINDOW_GEAR);
}

void tidy_pack_slot(slot place) {
    object& item = inventory[place];
    // Stacks that still have items are left alone, so this can be called after any change of
    // quantity.
    if (item.empty() || item.number != 0) return;
    if (is_pack_slot(place)) {
        remove_from_pack(item);
        request(WINDOW_PACK, WINDOW_SPELLS);
    } else {
        // Equipment slots have fixed meanings, so the record is cleared in place and nothing moves
        // up.
        clear_object(item);
        --equipment_count;
        request(UPDATE_BONUSES, UPDATE_LIGHT_RADIUS, UPDATE_MANA, WINDOW_GEAR, WINDOW_SPELLS);
    }
}

bool pack_has_room_for(const object& item) {
    object* overflow = &inventory[slot::overflow];
    return pack_count < pack_size || stack_that_takes(item, overflow) != overflow;
}

std::optional<slot> add_to_pack(const object& item, pack_merge merging) {
    if (item.empty()) return std::nullopt;
    // The copy is taken first because the argument may itself lie in the inventory, where the
    // moves below could overwrite it.
    const object added = loose_copy(item);
    object* overflow = &inventory[slot::overflow];

    // The overflow slot's address doubles as the sign that no stack was found. The search ends
    // before that slot, so it is not a candidate for joining.
    object* place = merging == pack_merge::allowed ? stack_that_takes(added, overflow) : overflow;
    if (place != overflow) {
        merge_stacks(*place, added);
    } else {
        place = std::find_if(pack_begin(), pack_end(), [](const object& stack) { return stack.empty(); });
        if (place == pack_end()) return std::nullopt;
        *place = added;
        // An item in the overflow slot stays there instead of being sorted in, so the excess item
        // can still be found in that slot.
        if (merging == pack_merge::allowed && place != overflow) place = &move_into_order(*place);
        ++pack_count;
        request(NOTICE_COMBINE, NOTICE_REORDER);
    }
    // Only the added items count here, since the place may now hold a larger joined stack. Adding
    // 5 items of weight 2 to a stack of 10 adds 10, not 30.
    carried_weight += added.stack_weight();
    request(UPDATE_BONUSES, WINDOW_PACK, WINDOW_SPELLS);
    return slot_of(*place);
}

void put_in_equipment_slot(const object& item, slot place) {
    assert(is_equipment_slot(place) && inventory[place].empty());
    if (item.empty()) return;
    inventory[place] = loose_copy(item);
    carried_weight += item.stack_weight();
    ++equipment_count;
    request(UPDATE_BONUSES, UPDATE_LIGHT_RADIUS, UPDATE_MANA, WINDOW_GEAR);
}

void merge_pack_stacks() {
    bool merged = false;
    // Going from the back means that closing a gap only moves up items already examined. Each item
    // is offered to the stacks before it, so the earlier stack survives; the overflow slot takes
    // part too.
    for (object* item = &inventory[slot::overflow]; item != pack_begin(); --item) {
        if (item->empty()) continue;
        object* stack = stack_that_takes(*item, item);
        if (stack == item) continue;
        merge_stacks(*stack, *item);
        remove_from_pack(*item);
        merged = true;
    }
    if (!merged) return;
    request(WINDOW_PACK);
    message_show("You combine some items in your pack.");
}

void sort_pack() {
    bool moved = false;
    // This is an insertion sort: the items before the current one are already in order. After a
    // move, the current slot holds an item that was already placed, so going on to the next slot
    // skips nothing.
    for (object& item : pack_items()) {
        if (&move_into_order(item) != &item) moved = true;
    }
    if (!moved) return;
    request(WINDOW_PACK);
    message_show("You reorder some items in your pack.");
}

std::optional<slot> take_off_item(slot place, int count) {
    if (count <= 0 || inventory[place].empty()) return std::nullopt;
    const object removed = take_from_stack(place, count);
    const std::string name = build_object_name(removed);

    const std::optional<slot> packed = add_to_pack(removed);
    if (packed) {
        message_show_formatted("%s %s (%c).", taking_off_phrase(place), name, slot_letter(*packed));
    } else {
        message_show_formatted("%s %s.", taking_off_phrase(place), name);
        // With no slot in the pack, the removed items are set down near the player, and the empty
        // result tells the caller that nothing is left to handle.
        settle_object_near(removed, set_down_gently, player_position());
    }
    return packed;
}

void drop_pack_item(slot place, int count) {
    count = std::min(count, inventory[place].number);
    if (count <= 0) return;
    if (is_equipment_slot(place)) {
        const std::optional<slot> packed = take_off_item(place, count);
        // The items have already fallen to the floor, so a second drop would duplicate them.
        if (!packed) return;
        // From here on the items are in the pack, perhaps joined to a larger stack, so both the
        // portion and the final removal must use the new slot.
        place = *packed;
    }

    // The portion is a separate object, made while the stack is still whole; the stack itself
    // shrinks only at the end.
    const object dropped = stack_portion(inventory[place], count);
    message_show_formatted("You drop %s (%c).", build_object_name(dropped), slot_letter(place));
    settle_object_near(dropped, set_down_gently, player_position());
    use_up_item(place, count);
}

}  // namespace duskmoor
