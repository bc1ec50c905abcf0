#pragma once

#include <string>
#include <vector>

namespace duskmoor {

/// A command, a pop-up with items of its own, or a separator, which has no text.
struct menu_item {
    std::string text;  ///< An ampersand marks the letter that chooses it.
    int id = 0;
    std::vector<menu_item> items;

    bool is_separator() const { return text.empty(); }
    bool is_popup() const { return !items.empty(); }
};

struct menu_item_state {
    bool enabled = true;
    bool ticked = false;

    bool operator==(const menu_item_state&) const = default;
};

}  // namespace duskmoor
