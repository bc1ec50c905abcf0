#pragma once

#include <string>
#include <string_view>

#include "base/text_stream.h"
#include "data/artefact.h"
#include "data/ego_item.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "data/vault.h"

namespace duskmoor {

/// What can be wrong with a definition file. The error report shows these numbers.
enum class edit_error {
    none,
    parse_error,
    obsolete_file,
    missing_record_header,
    non_sequential_records,
    invalid_flag,
    undefined_directive,
    out_of_memory,
};

/// The words of the error report for an error.
std::string_view edit_error_name(edit_error error);

/// How the reading of a definition file ended.
struct parse_result {
    edit_error error = edit_error::none;
    int line_number = -1;      ///< Of the last line read, counting from 0.
    int record_index = -1;     ///< Of the last record begun.
    std::string line;          ///< The last line read.
    std::string unknown_flag;  ///< The message that names it, when a flag was the trouble.

    bool ok() const { return error == edit_error::none; }
};

// Each of these reads a definition file up to its first error, replacing the records that the file
// defines and leaving the others alone. They open no file and show nothing.
parse_result read_feature_text(const text_stream& text, feature_records& table);
parse_result read_kind_text(const text_stream& text, object_kind_records& table);
parse_result read_artefact_text(const text_stream& text, artefact_records& table);
parse_result read_ego_text(const text_stream& text, ego_item_records& table);
parse_result read_race_text(const text_stream& text, monster_race_records& table);
parse_result read_vault_text(const text_stream& text, vault_records& table);

}  // namespace duskmoor
