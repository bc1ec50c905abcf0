#pragma once

#include <string_view>

#include "base/file_handle.h"

namespace duskmoor {

/// Whether an open cache is no older than the definition file of that name.
bool cache_is_current(const file_handle& cache, std::string_view edit_file_name);

// Each of these fills its table from its cache, first rebuilding the cache from the definition
// file if it is missing, old or damaged. Every failure is reported and ends the program.
void load_feature_table();
void load_kind_table();
void load_artefact_table();
void load_ego_table();
void load_race_table();
void load_vault_table();

}  // namespace duskmoor
