/*
 * Draws lists of carried and floor items, both as menus over the map and as the contents of
 * sub-windows. Menus gather the items that pass a filter, then measure the names to find a
 * starting column, and only then draw. Sub-windows instead give every slot in their range a row
 * and use the active filter just to decide which rows show a letter. Slot labels, type colours and
 * weights are produced by the same helpers in both.
 */
#include "objects/item_lists.h"

#include <algorithm>
#include <vector>

#include "base/options.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"
#include "objects/creation.h"
#include "objects/glyphs.h"
#include "objects/naming.h"
#include "player/pending_work.h"
#include "player/weapon_handling.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

struct slot_words {
    std::string_view label;
    std::string_view phrase;
};

// The order must match the slots from weapon to feet, because words_for uses the distance from the
// weapon slot as the index.
constexpr checked_array<slot_words, armament_size> armament_words{{{
    {"Wielding", "attacking monsters with"},
    {"Shooting", "shooting missiles with"},
    {"On left hand", "wearing on your left hand"},
    {"On right hand", "wearing on your right hand"},
    {"Around neck", "wearing around your neck"},
    {"Light source", "using to light the way"},
    {"On body", "wearing on your body"},
    {"About body", "wearing on your back"},
    {"On arm", "wearing on your arm"},
    {"On head", "wearing on your head"},
    {"On hands", "wearing on your hands"},
    {"On feet", "wearing on your feet"},
}}};

slot_words words_for(slot place) {
    // Pack and pouch slots must be answered before the table is reached. It has 12 entries, so the
    // first pouch slot, 36, would give index 36 - 24 = 12, one past the end.
    if (is_pack_slot(place)) return {"In pack", "carrying in your pack"};
    if (is_pouch_slot(place)) return {"In pouch", "carrying in a pouch"};
    // The heavy wording applies only to the weapon and the bow; other slots fall through to their
    // usual words.
    if (too_heavy_to_wield(inventory[place].wgt)) {
        if (place == slot::weapon) return {"Just lifting", "just lifting"};
        if (place == slot::bow) return {"Just holding", "just holding"};
    }
    return armament_words[to_int(place) - to_int(slot::weapon)];
}

// The columns of a list, and how wide each is.
constexpr int last_column = screen_columns - 1;
constexpr int letter_width = 3;
constexpr int symbol_width = 2;
// Matches the label format: 14 characters of padded text, a colon and a blank.
constexpr int label_width = 16;
// Holds five characters of weight and the three of the unit, with one to spare.
constexpr int weight_width = 9;
constexpr int weight_column = screen_columns - weight_width;

/// The blank between a list and the map, and as much again at its right.
constexpr int menu_margin = 2;

/// The pack's slots up to the last one in use, the overflow slot aside.
std::span<const slot> used_pack_slots() {
    // The count includes the overflow slot and can reach 24, so it is capped at 23. Taking the
    // first slots is enough because the pack has no holes.
    return std::span(pack_slots).first(std::min(pack_count, pack_size));
}

void draw_stack_weight(const object& item, int row, int column) {
    put_text_at(pounds_text(item.stack_weight()) + " lb", row, column);
}

/// Which of the optional columns a list has.
struct menu_style {
    bool symbols = false;
    bool labels = false;

    // With symbols and labels the name starts 3 + 2 + 16 = 21 columns after the letter; with
    // neither, 3 columns after it.
    int name_offset() const {
        return letter_width + (symbols ? symbol_width : 0) + (labels ? label_width : 0);
    }
    int width_without_name() const { return name_offset() + (options.show_weights ? weight_width : 0); }
};

struct menu_entry {
    char letter;
    item_ref item;
    std::string name{};
};

void draw_menu_entry(const menu_entry& entry, menu_style style, int row, int column) {
    const int name_column = column + style.name_offset();
    put_text_at(format_text("%c)", entry.letter), row, column);
    if (style.symbols) draw_object_symbol(*entry.item, row, column + letter_width);
    if (style.labels) {
        put_text_at(format_text("%-14s: ", equip_slot_label(entry.item.place())), row,
                    name_column - label_width);
    }
    put_text_colored_at(type_colour(entry.item->tval), entry.name, row, name_column);
    // Weights stand in a fixed column at the screen's right edge, wherever the list itself begins.
    if (options.show_weights) draw_stack_weight(*entry.item, row, weight_column);
}

/// Draws a list that begins at `column`, or further left if it must, and returns where it began.
int draw_menu(std::vector<menu_entry> entries, menu_style style, int column) {
    // The room for a name if the list began at column 0. With 80 screen columns, weights shown and
    // no other extras, this is 79 - 12 = 67.
    const int longest_name = last_column - style.width_without_name();
    for (menu_entry& entry : entries) {
        entry.name = build_object_name(*entry.item).substr(0, longest_name);
        // The longest name decides the column. With room for 67, a name of 20 characters allows a
        // start no further right than 67 - 20 - 2 = 45.
        column = std::min(column, longest_name - length_of(entry.name) - menu_margin);
    }
    // A start this close to the edge leaves no space for the left margin, so the list takes the
    // whole width.
    if (column <= menu_margin) column = 0;

    const int cleared_from = std::max(column - menu_margin, 0);
    int row = 1;
    for (const menu_entry& entry : entries) {
        show_line("", row, cleared_from);
        draw_menu_entry(entry, style, row++, column);
    }
    // One blank row separates the list from the map below, if the screen has a row left. An empty
    // list draws just this row.
    if (row < screen_rows) show_line("", row, cleared_from);
    return column;
}

void draw_slot_menu(std::span<const slot> slots, const item_filter& filter, menu_style style) {
    std::vector<menu_entry> entries;
    for (slot place : slots) {
        if (object_passes_item_filter(inventory[place], filter))
            entries.push_back({slot_letter(place), place});
    }
    // The column is stored back, so the next slot menu starts from where this one began and can
    // only stay there or move left until the variable is set anew.
    item_menu_column = draw_menu(std::move(entries), style, item_menu_column);
}

void draw_slot_subwindow(std::span<const slot> slots, bool labels) {
    constexpr int arrow_column = 61;
    int row = 0;
    for (slot place : slots) {
        const object& item = inventory[place];
        const bool offered = object_passes_item_filter(item, active_item_filter);
        // A refused item keeps its row and its name but gets no letter, so the rows still
        // correspond to the slots.
        show_line(offered ? format_text("%c) ", slot_letter(place)) : "", row, 0);
        put_text_colored_at(type_colour(item.tval), build_object_name(item), row, letter_width);
        if (labels) show_line(format_text("<-- %s", equip_slot_label(place)), row, arrow_column);
        if (options.show_weights && item.wgt != 0) {
            // With labels the weight goes just left of the arrow, at column 61 - 9 = 52.
            draw_stack_weight(item, row, labels ? arrow_column - weight_width : weight_column);
        }
        ++row;
    }
    clear_rows_below(row);
}

}  // namespace

std::string_view equip_slot_label(slot place) { return words_for(place).label; }

std::string_view equip_slot_use_phrase(slot place) { return words_for(place).phrase; }

// Weights are in tenths of a pound: 125 becomes 12.5, padded on the left to five characters so
// that the points line up.
std::string pounds_text(int weight) { return format_text("%3d.%d", weight / 10, weight % 10); }

void draw_object_symbol(const object& item, int row, int column) {
    if (item.empty()) return;
    const glyph look = object_glyph(item);
    // The terminal call takes the column before the row, the reverse of this function's own order.
    term_set_cell(column, row, displayed_colour(look.attr), look.symbol);
}

void draw_pack_item_menu(const item_filter& filter) {
    draw_slot_menu(used_pack_slots(), filter, {.symbols = options.equippy_chars});
}

void draw_gear_item_menu(const item_filter& filter) {
    draw_slot_menu(equipment_slots, filter,
                   {.symbols = options.equippy_chars, .labels = options.show_labels});
}

void draw_floor_item_menu(std::span<const item_ref> pile, const item_filter& filter) {
    std::vector<menu_entry> entries;
    char letter = 'a';
    for (const item_ref item : pile) {
        if (object_passes_item_filter(*item, filter)) entries.push_back({letter, item});
        // The letter advances for refused items too, so it marks the place in the pile: the third
        // item is c even if the first two are not listed.
        ++letter;
    }
    // Floor lists start from the default column and discard the result, so they do not disturb the
    // column shared by the slot menus.
    draw_menu(std::move(entries), {}, default_item_menu_column);
}

void draw_pack_subwindow() { draw_slot_subwindow(used_pack_slots(), false); }

void draw_gear_subwindow() { draw_slot_subwindow(equipment_slots, options.show_labels); }

void show_kind_in_recall_window(kind_index kind) {
    clear_rows_below(0);
    if (kind == 0) return;
    // A kind has no item of its own to describe, so a sample is made for the naming and spell
    // routines. Kind 0 leaves the window blank.
    const object item = init_object_from_kind(kind);
    put_text_at(build_object_name_as_known(item, article::without, name_detail::base), 0, 0);
    if (is_player_realm_book(item.tval)) print_book_spells(item, 2, 0);
}

void swap_pack_and_gear_subwindows() {
    for (int index = 0; index < term_count; ++index) {
        if (term_table[index] == nullptr) continue;
        flag_set<window_flag>& mask = window_masks[index];
        if (mask.take(WINDOW_PACK)) {
            mask.set(WINDOW_GEAR);
            // The flag has just been set in this window's mask, so the request makes the new
            // contents appear.
            request(WINDOW_GEAR);
        } else if (mask.take(WINDOW_GEAR)) {
            mask.set(WINDOW_PACK);
            request(WINDOW_PACK);
        }
    }
}

}  // namespace duskmoor
