#pragma once

#include "player/player.h"

namespace duskmoor {

inline constexpr int stat_index_count = 38;

/// What a stat is worth for one purpose, from a value of 3 up to 18/220 and beyond.
struct stat_table {
    checked_array<int, stat_index_count> by_index;

    /// The entry for one of the character's stats: `str_hold_table.of(stat_id::strength)`.
    int of(stat_id stat) const { return by_index[player.stat_index[stat]]; }
};

// clang-format off

/// Spells that can be learned every two levels, by the casting stat.
inline constexpr stat_table stat_study_table{{{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   2,   2,   2,   2,   2,   2,   2,   2,   2,   2,
      2,   3,   3,   3,   3,   4,   4,   4,   5,   5,   5,   5,   5,   5,   5,   5,   5,   6,   6,
}}};

/// Mana gained every two levels, by the casting stat.
inline constexpr stat_table stat_mana_table{{{
      0,   0,   0,   0,   0,   1,   2,   2,   2,   2,   2,   2,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  16,  17,  17,  18,
}}};

/// The lowest failure rate of a spell, by the casting stat.
inline constexpr stat_table min_fail_by_stat{{{
     99,  99,  99,  99,  99,  50,  30,  20,  15,  12,  11,  10,   9,   8,   7,   6,   6,   5,   5,
      5,   4,   4,   4,   4,   3,   3,   2,   2,   2,   2,   1,   1,   1,   1,   1,   0,   0,   0,
}}};

/// How far the casting stat lowers the failure rate.
inline constexpr stat_table fail_adjust_by_stat{{{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
}}};

/// Store prices in percent.
inline constexpr stat_table charisma_price_adjust{{{
    130, 125, 122, 120, 118, 116, 114, 112, 110, 108, 106, 104, 103, 102, 101, 100,  99,  98,  97,
     96,  95,  94,  93,  92,  91,  90,  89,  88,  87,  86,  85,  84,  83,  82,  81,  80,  79,  78,
}}};

/// Skill with magic devices.
inline constexpr stat_table int_device_table{{{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   4,   4,
      5,   5,   6,   6,   7,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,
}}};

/// Saving throw.
inline constexpr stat_table wis_save_table{{{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   3,
      3,   4,   4,   5,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,
}}};

/// Disarming skill from dexterity.
inline constexpr stat_table dex_disarm_table{{{
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   2,   2,   4,   4,   4,   4,
      5,   5,   5,   6,   6,   7,   8,   8,   8,   8,   8,   9,   9,   9,   9,   9,  10,  10,  10,
}}};

/// Disarming skill from intelligence.
inline constexpr stat_table int_disarm_table{{{
      0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,   3,   3,   3,   4,
      4,   5,   6,   7,   8,   9,  10,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  19,  20,
}}};

/// Armour bonus.
inline constexpr stat_table dex_armour_table{{{
     -4,  -3,  -2,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   2,   2,   2,   2,
      2,   3,   3,   3,   4,   5,   6,   7,   8,   9,   9,  10,  11,  12,  13,  14,  15,  15,  16,
}}};

/// Damage bonus.
inline constexpr stat_table str_damage_table{{{
     -2,  -2,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   2,   2,   2,   3,   3,
      3,   3,   3,   4,   5,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  18,  20,
}}};

/// To-hit bonus from dexterity.
inline constexpr stat_table dex_hit_table{{{
     -3,  -2,  -2,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   1,   2,   3,   3,   3,   3,
      3,   4,   4,   4,   4,   5,   6,   7,   8,   9,   9,  10,  11,  12,  13,  14,  15,  15,  16,
}}};

/// To-hit bonus from strength.
inline constexpr stat_table str_hit_table{{{
     -3,  -2,  -1,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,
      1,   1,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  15,  16,
}}};

/// Carrying limit, in tens of pounds.
inline constexpr stat_table str_weight_limit_table{{{
      5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  22,  24,  26,
     28,  30,  31,  31,  32,  32,  33,  33,  34,  34,  35,  35,  36,  36,  37,  37,  38,  38,  39,
}}};

/// The heaviest weapon or bow that is handled well, in pounds.
inline constexpr stat_table str_hold_table{{{
      4,   5,   6,   7,   8,  10,  12,  14,  16,  18,  20,  22,  24,  26,  28,  30,  30,  35,  40,
     45,  50,  55,  60,  65,  70,  80,  80,  80,  80,  80,  90,  90,  90,  90,  90, 100, 100, 100,
}}};

/// Digging skill.
inline constexpr stat_table str_dig_table{{{
      0,   0,   1,   2,   3,   4,   4,   5,   5,   6,   6,   7,   7,   8,   8,   9,  10,  12,  15,
     20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95, 100, 100, 100,
}}};

/// The power that a weapon's weight is set against for blows.
inline constexpr stat_table str_blow_table{{{
      3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  17,  20,  30,  40,  50,
     60,  70,  80,  90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240,
}}};

/// The column of the table of blows.
inline constexpr stat_table dex_blow_table{{{
      0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   1,   1,   1,   1,   1,   2,   2,   2,
      2,   3,   3,   4,   4,   5,   6,   7,   8,   9,  10,  11,  12,  14,  16,  18,  20,  20,  20,
}}};

/// Avoiding theft and keeping one's balance.
inline constexpr stat_table dex_safety_table{{{
      0,   1,   2,   3,   4,   5,   5,   6,   6,   7,   7,   8,   8,   9,   9,  10,  10,  15,  15,
     20,  25,  30,  35,  40,  45,  50,  60,  70,  80,  90, 100, 100, 100, 100, 100, 100, 100, 100,
}}};

/// Recovery from wounds by constitution; also the force of charisma.
inline constexpr stat_table recovery_table{{{
      0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1,   2,   2,   2,   2,
      2,   3,   3,   3,   3,   3,   4,   4,   5,   6,   6,   7,   7,   8,   8,   8,   9,   9,   9,
}}};

/// Hit points gained every two levels.
inline constexpr stat_table con_hit_point_table{{{
     -5,  -3,  -2,  -1,   0,   0,   0,   0,   0,   0,   0,   0,   1,   1,   2,   3,   4,   4,   4,
      4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  16,  18,  20,  22,  25,  26,  27,
}}};

// clang-format on

}  // namespace duskmoor
