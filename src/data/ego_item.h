#pragma once

#include "base/checked_array.h"
#include "data/ego_id.h"
#include "data/named_record.h"
#include "data/object_flags.h"

namespace duskmoor {

inline constexpr int ego_item_count = 255;

/// A title that an object can bear, with the powers that come with it.
struct ego_item : named_record {
    int rating = 0;  ///< Added to the level rating when such an object is made.
    int max_to_h = 0;
    int max_to_d = 0;
    int max_to_a = 0;
    int max_pval = 0;
    int cost = 0;  ///< Extra value; 0 makes the object worthless.
    object_flags flags;

    // Carried for the file formats alone.
    int slot = 0;
    int level = 0;
    int rarity = 0;

    bool has(object_flag flag) const { return flags.has(flag); }

    bool operator==(const ego_item&) const = default;
};

using ego_item_records = enum_array<ego_id, ego_item, ego_item_count>;

inline ego_item_records ego_item_table;

}  // namespace duskmoor
