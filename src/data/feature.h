#pragma once

#include "base/checked_array.h"
#include "base/colour.h"
#include "data/named_record.h"
#include "data/terrain.h"

namespace duskmoor {

inline constexpr int feature_count = 103;

/// The name and look of a kind of terrain.
struct feature : named_record {
    terrain mimic = terrain::nothing;  ///< What it is drawn as; usually itself.
    colour default_attr = colour::dark;
    char default_char = '\0';
    colour shown_attr = colour::dark;
    char shown_char = '\0';

    glyph default_glyph() const { return {default_attr, default_char}; }
    glyph shown_glyph() const { return {shown_attr, shown_char}; }

    bool operator==(const feature&) const = default;
};

using feature_records = enum_array<terrain, feature, feature_count>;

/// Entry 0 is the look of a grid that the player knows nothing of.
inline feature_records feature_table;

}  // namespace duskmoor
