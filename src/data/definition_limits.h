#pragma once

// What the parsers and the cache readers agree on.

#include <array>
#include <cstddef>

#include "data/allocation.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/vault.h"

namespace duskmoor {

/// The version that definition files must declare, and that caches carry.
inline constexpr std::array<int, 3> data_version{0, 8, 6};

/// How many bytes the names of one table may take in its cache, and how many its texts.
inline constexpr std::size_t name_blob_max = 20480;
inline constexpr std::size_t vault_name_blob_max = 65535;
inline constexpr std::size_t text_blob_max = 92160;

// The rules use these numbers as indices and divisors, so neither reader lets a bad one through.
constexpr bool is_feature_number(int number) { return number >= 0 && number < feature_count; }
constexpr bool is_alloc_level(int level) { return level >= 0 && level < alloc_level_count; }
constexpr bool is_speed(int speed) { return speed >= 0 && speed < speed_count; }
constexpr bool is_attack_rate(int rate) { return rate >= 1 && rate <= 255; }
constexpr bool is_escort_race(race_index race) { return race >= 1 && race < ghost_race_slot; }

/// Whether a vault's text has a symbol for each of its grids.
inline bool plan_is_complete(const vault& plan) {
    return std::ssize(plan.text()) >= plan.height * plan.width;
}

}  // namespace duskmoor
