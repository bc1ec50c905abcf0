#pragma once

#include "base/checked_array.h"
#include "data/artefact_id.h"
#include "data/item_template.h"

namespace duskmoor {

inline constexpr int artefact_count = 150;

/// A fixed artefact. Its type and subtype name the kind that it is made from.
struct artefact : item_template {
    int rarity = 0;
    int created = 0;  ///< How many the current game has made.

    bool operator==(const artefact&) const = default;
};

using artefact_records = enum_array<artefact_id, artefact, artefact_count>;

inline artefact_records artefact_table;

/// Every entry of the table that can hold an artefact, to loop over.
inline constexpr auto all_artefact_ids = enum_values<artefact_id, artefact_count - 1>(artefact_id{1});

}  // namespace duskmoor
