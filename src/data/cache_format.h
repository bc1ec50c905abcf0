#pragma once

// A cache holds one definition table: a header, the records, their names and their texts.

#include <cstdint>
#include <span>
#include <vector>

#include "data/artefact.h"
#include "data/ego_item.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "data/vault.h"

namespace duskmoor {

using cache_bytes = std::span<const std::uint8_t>;

// The cache file of a table that has just been parsed.
std::vector<std::uint8_t> cache_image(const feature_records& table);
std::vector<std::uint8_t> cache_image(const object_kind_records& table);
std::vector<std::uint8_t> cache_image(const artefact_records& table);
std::vector<std::uint8_t> cache_image(const ego_item_records& table);
std::vector<std::uint8_t> cache_image(const monster_race_records& table);
std::vector<std::uint8_t> cache_image(const vault_records& table);

// Each of these fills a table from a cache file. For a file that is damaged, or is of another
// version, the result is false and what the table then holds is of no use.
[[nodiscard]] bool read_feature_cache(cache_bytes file, feature_records& table);
[[nodiscard]] bool read_kind_cache(cache_bytes file, object_kind_records& table);
[[nodiscard]] bool read_artefact_cache(cache_bytes file, artefact_records& table);
[[nodiscard]] bool read_ego_cache(cache_bytes file, ego_item_records& table);
[[nodiscard]] bool read_race_cache(cache_bytes file, monster_race_records& table);
[[nodiscard]] bool read_vault_cache(cache_bytes file, vault_records& table);

}  // namespace duskmoor
