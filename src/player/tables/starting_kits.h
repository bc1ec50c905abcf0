#pragma once

#include <array>

#include "data/object_subtypes.h"
#include "player/player.h"

namespace duskmoor {

/// Where the object type of a kit entry comes from.
enum class kit_source { fixed_type, first_realm_book, second_realm_book };

struct kit_entry {
    kit_source source;
    kind_key kind;  ///< Of a realm's book, only the subtype counts.
    bool worn;      ///< Otherwise it goes into the pack.
};

using class_kit = std::array<kit_entry, 3>;

/// What a class starts with, besides the things that everyone gets.
const class_kit& starting_kit_table(class_id which);

}  // namespace duskmoor
