#pragma once

// Drawing a race for a level, and the filters that narrow the draw.

#include <functional>

#include "data/record_index.h"
#include "monsters/summon_type.h"

namespace duskmoor {

using race_filter = std::function<bool(race_index)>;

/// Narrows the draw once it has been applied; unapplied, it narrows whom a charm can win over.
inline race_filter race_filter_hook;

/// The kind that `race_filter_summon_kind` tests.
inline summon_type summon_kind = summon_type::any;

/// The symbol that `summon_type::kin` matches.
inline char horde_symbol = '\0';

/// The leader whose kin `race_filter_kin` accepts.
inline race_index kin_race = 0;

/// Makes later draws follow `race_filter_hook`, or see every race when there is none.
void apply_race_filter_to_allocation();

/// Installs and applies a filter; at the end of the scope draws see every race again.
class [[nodiscard]] scoped_race_filter {
public:
    explicit scoped_race_filter(race_filter filter);
    ~scoped_race_filter();
    scoped_race_filter(const scoped_race_filter&) = delete;
    scoped_race_filter& operator=(const scoped_race_filter&) = delete;
};

/// A random race of about `level` that suits the current depth; 0 when there is none.
race_index choose_race_for_level(int level);

/// Accepts the lesser relatives of `kin_race`: same symbol, no deeper, not unique.
bool race_filter_kin(race_index race);

/// Accepts the races of `summon_kind`.
bool race_filter_summon_kind(race_index race);

}  // namespace duskmoor
