#pragma once

// The draws that the makers of new weapons, armour and jewellery share.

#include "magic/random_artefact.h"
#include "objects/new_magic.h"

namespace duskmoor {

/// A stretch of the resistance table of random artefacts.
struct resistance_range {
    int first;
    int last;
};

inline constexpr resistance_range elemental_resistances{5, 16};
inline constexpr resistance_range common_resistances{5, 18};
inline constexpr resistance_range all_resistances{5, 38};
inline constexpr resistance_range high_resistances{17, 38};
inline constexpr resistance_range highest_resistances{19, 38};

/// Adds one resistance from a stretch of the table.
inline void add_resistance_from(object& item, resistance_range range) {
    add_artefact_resistance(item, random_between(range.first, range.last));
}

/// Adds a power once in `times`.
inline void add_power_one_in(int times, object& item, object_flag power) {
    if (one_in(times)) item.extra_flags.set(power);
}

/// One die of `sides`, and a `level_scaled_bonus` of up to `max` on top.
inline int die_plus_level_bonus(int sides, int max, int level) {
    const int die = randint(sides);
    return die + level_scaled_bonus(max, level);
}

}  // namespace duskmoor
