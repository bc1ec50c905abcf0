#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "objects/stores/store.h"

namespace duskmoor {

inline constexpr int stock_lines_per_page = 12;

/// The store that the player is in, and the page of its stock that he looks at.
struct store_view {
    store_kind kind;
    int page_start = 0;

    store& shop() const { return store_list[kind]; }
    bool is(store_kind which) const { return kind == which; }
    bool has_several_pages() const { return shop().stock_count > stock_lines_per_page; }

    /// Turns to the page that lists a slot.
    void turn_to(int slot) { page_start = slot - slot % stock_lines_per_page; }
};

/// Draws all below the message line: heading, stock, gold and commands.
void draw_store_screen(const store_view& view);

/// Draws the player's gold alone.
void show_gold_remaining();

/// An object's name as a store gives it; shops know all about their wares.
std::string stock_name(store_kind kind, const object& item);

/// Asks for a line of the page and returns its slot; none on Escape, or with a message for an empty store.
std::optional<int> ask_stock_letter(const store_view& view, std::string_view question);

}  // namespace duskmoor
