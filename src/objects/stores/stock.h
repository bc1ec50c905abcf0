#pragma once

// A store's list of stacks.
//
// The home and the pawnbroker keep things as the pack does, where a stack of wands has one pool of
// charges. A shop lists the charges of each wand. Objects go in and come out here in the pack's form.

#include <optional>

#include "objects/item_filter.h"
#include "objects/stores/store.h"

namespace duskmoor {

/// Whether a store keeps things just as the player left them.
constexpr bool keeps_things_as_left(store_kind kind) {
    return is_one_of(kind, store_kind::home, store_kind::pawnbroker);
}

/// What a store takes from the player.
item_filter goods_bought_by(store_kind kind);

/// Whether an object would find a stack to join or a free slot.
bool stock_has_room(store_kind kind, const object& item);

/// Puts an object in its place and returns the slot; none when there is no room, or a shop finds it
/// worthless.
std::optional<int> add_to_stock(store_kind kind, const object& item);

/// `count` items of a stack, as the player would get them.
object stock_portion(store_kind kind, int slot, int count);

/// Takes items off a stack; the later slots move up when none are left.
void remove_from_stock(store_kind kind, int slot, int count);

}  // namespace duskmoor
