#pragma once

#include "base/checked_array.h"
#include "base/colour.h"
#include "data/item_template.h"
#include "data/record_index.h"

namespace duskmoor {

inline constexpr int object_kind_count = 600;
inline constexpr int alloc_pairs_per_kind = 4;

/// The most items that joining puts into one stack.
inline constexpr int stack_limit = 99;

/// The coin kinds follow each other from the cheapest to the dearest.
inline constexpr kind_index first_coin_kind = 480;
inline constexpr int coin_kind_count = 18;

/// A kind of object, and what the player knows of it.
struct object_kind : item_template {
    /// The depths at which the kind is found; a rarity of 0 marks an unused pair.
    checked_array<int, alloc_pairs_per_kind> alloc_depth;
    checked_array<int, alloc_pairs_per_kind> alloc_rarity;
    int extra = 0;  ///< Carried for the file formats alone.

    colour default_attr = colour::dark;
    char default_char = '\0';
    colour unaware_attr = colour::dark;
    char unaware_char = '\0';
    colour shown_attr = colour::dark;
    char shown_char = '\0';

    bool flavour = false;    ///< It goes by a flavour until the player is aware of it.
    bool easy_know = false;  ///< Being aware of the kind is knowing all about one.
    bool aware = false;
    bool tried = false;
    int kept_byte = 0;  ///< Carried for the savefile alone.

    glyph default_glyph() const { return {default_attr, default_char}; }
    glyph unaware_glyph() const { return {unaware_attr, unaware_char}; }
    glyph shown_glyph() const { return {shown_attr, shown_char}; }

    bool operator==(const object_kind&) const = default;
};

using object_kind_records = checked_array<object_kind, object_kind_count>;

inline object_kind_records object_kind_table;

/// The first kind of this type and subtype; 0 when there is none.
inline kind_index first_kind_of(object_type tval, int sval) {
    for (kind_index index = 1; index < object_kind_count; ++index) {
        const object_kind& kind = object_kind_table[index];
        if (kind.tval == tval && kind.sval == sval && kind.is_defined()) return index;
    }
    return 0;
}

}  // namespace duskmoor
