#pragma once

#include <optional>

#include "objects/item_ref.h"

namespace duskmoor {

/// Which objects a command accepts. Made from nothing (any item), from an object type or from a test.
struct item_filter {
    using test_function = bool (*)(const object&);

    constexpr item_filter() = default;
    constexpr item_filter(object_type wanted) : type(wanted) {}
    template <std::convertible_to<test_function> Test>
    constexpr item_filter(Test wanted) : test(wanted) {}

    /// The filter that passes even gold and empty slots, for listing the inventory.
    static constexpr item_filter everything() {
        item_filter filter;
        filter.accept_all = true;
        return filter;
    }

    /// A book type of the first five realms stands for any book of the player's realms.
    std::optional<object_type> type;
    test_function test = nullptr;
    bool accept_all = false;
};

/// The filter of the item prompt while it runs, which the sub-windows follow.
inline item_filter active_item_filter;

/// Whether books of this type belong to one of the player's realms.
bool is_player_realm_book(object_type tval);

/// Whether a filter accepts an object.
bool object_passes_item_filter(const object& item, const item_filter& filter);

}  // namespace duskmoor
