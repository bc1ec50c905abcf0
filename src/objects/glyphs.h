#pragma once

#include "base/checked_array.h"
#include "base/colour.h"
#include "objects/object.h"

namespace duskmoor {

/// The colour and the symbol of each object type; preference files may change them.
inline enum_array<object_type, colour, object_type_count> type_attr_table;
inline enum_array<object_type, char, object_type_count> type_char_table;

/// The colour in which lists name objects of a type.
inline colour type_colour(object_type tval) {
    return type_attr_table[static_cast<object_type>(to_int(tval) % object_type_count)];
}

/// How an object is drawn, as far as the player knows its kind.
inline glyph object_glyph(const object& item) {
    const object_kind& kind = item.kind_record();
    return kind.aware ? kind.shown_glyph() : kind.unaware_glyph();
}

/// Gives features, kinds, races and types their default looks, then loads the display mode's file.
void restore_default_glyphs();

}  // namespace duskmoor
