#pragma once

// The lettered lists of the pack and the equipment, beside the map and in sub-windows.

#include <span>
#include <string>
#include <string_view>

#include "objects/item_filter.h"

namespace duskmoor {

inline constexpr int default_item_menu_column = 50;

/// The left column of the last list drawn; the next is at least as wide.
inline int item_menu_column = default_item_menu_column;

/// "On left hand".
std::string_view equip_slot_label(slot place);

/// "wearing on your left hand".
std::string_view equip_slot_use_phrase(slot place);

/// A weight given in tenths of a pound, as "  2.5".
std::string pounds_text(int weight);

/// Draws an object's symbol in a list.
void draw_object_symbol(const object& item, int row, int column);

/// Lists the items that pass `filter` at the right of the map.
void draw_pack_item_menu(const item_filter& filter);
void draw_gear_item_menu(const item_filter& filter);

/// The same for objects on the floor, each lettered by its place in `pile`.
void draw_floor_item_menu(std::span<const item_ref> pile, const item_filter& filter);

/// Fills the current terminal with the pack or the equipment.
void draw_pack_subwindow();
void draw_gear_subwindow();

/// Fills the current terminal with a kind's name and, for a book that the player can use, its spells.
void show_kind_in_recall_window(kind_index kind);

/// Makes the sub-windows that show the pack show the equipment, and the other way round.
void swap_pack_and_gear_subwindows();

}  // namespace duskmoor
