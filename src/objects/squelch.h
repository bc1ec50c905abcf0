#pragma once

// Automatic destruction of what the player does not want.

#include <cstdint>
#include <span>
#include <string_view>

#include "base/checked_array.h"
#include "objects/object.h"

namespace duskmoor {

enum class squelch_category {
    weapons,
    armours,
    ammo,
    jewelry,
    lights,
    wands,
    staves,
    rods,
    scrolls,
    books,
    misc,
    chests,
};
inline constexpr int squelch_category_count = 12;

/// What survives in a category.
enum class squelch_level {
    keep_all,
    keep_good,
    keep_excellent,
    keep_great,
    keep_unknown,
    keep_dungeon_books,
    keep_closed,
    keep_none,
    keep_artefacts,
};
inline constexpr int squelch_level_count = 9;

inline enum_array<squelch_category, squelch_level, squelch_category_count> squelch_levels;

/// With the option `sanity_price`, identified objects worth more than this are kept.
inline constexpr std::uint32_t default_squelch_price_threshold = 5000;
inline std::uint32_t squelch_price_threshold = default_squelch_price_threshold;

/// "Weapons".
std::string_view squelch_category_label(squelch_category category);

/// "Keep good and better".
std::string_view squelch_level_name(squelch_level level);

/// The levels that the options menu offers for a category, in its order.
std::span<const squelch_level> squelch_levels_offered(squelch_category category);

/// Marks an object that falls below its category's level; an artefact gets a feeling instead.
void squelch_check(object& item);

/// Destroys the marked objects in the pack and under the player.
void destroy_squelched_items();

}  // namespace duskmoor
