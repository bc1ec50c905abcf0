#pragma once

#include <string>

#include "objects/object.h"

namespace duskmoor {

/// Names are cut to this length.
inline constexpr int max_object_name_length = 79;

/// Whether a name begins with "a", "The", a count or "no more".
enum class article { without, with };

/// How much follows the name; each level includes those before it.
enum class name_detail {
    base,
    combat,   ///< Dice, bonuses and a chest's trap.
    charges,  ///< Charges, fuel and `pval`.
    notes,    ///< The inscription and other notes in braces.
};

/// An object's name as far as the player knows it.
std::string build_object_name(const object& item, article prefix = article::with,
                              name_detail detail = name_detail::notes);

/// Its name as if it were identified and its kind learned.
std::string build_object_name_as_known(const object& item, article prefix = article::with,
                                       name_detail detail = name_detail::notes);

/// The bare name, for a passing mention.
inline std::string short_object_name(const object& item) {
    return build_object_name(item, article::without, name_detail::base);
}

}  // namespace duskmoor
