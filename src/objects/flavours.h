#pragma once

// The looks behind which kinds hide until the player learns them.

#include <optional>
#include <string_view>

#include "base/colour.h"
#include "data/object_subtypes.h"

namespace duskmoor {

/// A material, a hue or a scroll's title, with the colour in which it is drawn.
struct flavour {
    std::string_view word;
    colour attr = colour::white;
};

/// Whether kinds of this type and subtype are disguised.
bool is_flavoured(kind_key key);

/// A kind's flavour in this game; none for a plain kind, or a subtype beyond its type's list.
std::optional<flavour> flavour_of(kind_key key);

/// Deals out the flavours that `flavour_seed` gives, and notes which kinds need no learning.
void shuffle_flavours_and_titles();

}  // namespace duskmoor
