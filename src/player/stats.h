#pragma once

// The stat scale counts single points from 3 to 18 and tenths of a point above: 18 + x is "18/x".

#include <string>
#include <string_view>

#include "player/player.h"

namespace duskmoor {

inline constexpr int lowest_stat = 3;

/// The last value that counts in whole points.
inline constexpr int highest_plain_stat = 18;

/// 18/100; only bonuses lead higher.
inline constexpr int highest_natural_stat = 118;

/// A stat moved up or down by whole steps; never lowered below 3.
int modify_stat_value(int value, int steps);

/// Where a value stands in the stat tables, 0 to 37.
int stat_index_of(int value);

/// A value in the whole points that the player counts in; a point that has been begun is whole.
int stat_points_of(int value);

/// The highest value that counts as so many whole points.
int stat_value_of(int points);

/// A value as the player sees it, 3 to "40+", behind two blanks.
std::string format_stat_value(int value);

/// "STR", "INT" and so on.
std::string_view stat_abbreviation(stat_id stat);

/// "STR: ", or "str: " for a drained stat.
std::string stat_label(stat_id stat, bool drained = false);

/// Whether a stat is below its natural maximum.
inline bool stat_is_drained(stat_id stat) { return player.stat_cur[stat] < player.stat_max[stat]; }

/// The object flag that adds an item's `pval` to a stat.
constexpr object_flag stat_bonus_flag(stat_id stat) {
    return static_cast<object_flag>(to_int(object_flag::STR) + to_int(stat));
}

/// The object flag that sustains a stat.
constexpr object_flag stat_sustain_flag(stat_id stat) {
    return static_cast<object_flag>(to_int(object_flag::SUST_STR) + to_int(stat));
}

}  // namespace duskmoor
