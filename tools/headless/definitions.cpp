/*
 * Fills the game's definition tables, either from lines given in place or from the shipped files.
 * Both ways hand a text stream to the same readers and pass the result to one check, which turns a
 * failure into an exception. The allocation tables are rebuilt after kinds or races change, and
 * only once those have been read without error.
 */
#include "headless/definitions.h"

#include <stdexcept>
#include <string>

#include "base/text/format.h"
#include "data/allocation.h"
#include "data/definition_limits.h"
#include "data/definition_parser.h"
#include "headless/staged_lib.h"

namespace duskmoor {
namespace {

text_stream as_definition_file(std::string_view lines) {
    std::string text = format_text("V:%d.%d.%d\n", data_version[0], data_version[1], data_version[2]);
    // Drops the spaces that begin a line, and no others. The version line ends in a newline, so
    // the text is never empty here and the first given line loses its indent too: "  N:1" becomes
    // "N:1".
    for (const char c : lines) {
        if (c != ' ' || text.back() != '\n') text += c;
    }
    return stream_from_text(text);
}

text_stream shipped_file(std::string_view name) {
    const std::string path = format_text("%s/edit/%s", staged_lib_path(), name);
    text_stream file = stream_open(path, largest_definition_file);
    if (!file) throw std::runtime_error("cannot open " + path);
    return file;
}

void require(const parse_result& result) {
    if (!result.ok()) {
        throw std::invalid_argument(
            format_text("%s in '%s' %s", edit_error_name(result.error), result.line, result.unknown_flag));
    }
}

}  // namespace

void define_features(std::string_view lines) {
    require(read_feature_text(as_definition_file(lines), feature_table));
}

void define_kinds(std::string_view lines) {
    require(read_kind_text(as_definition_file(lines), object_kind_table));
    build_allocation_tables();
}

void define_artefacts(std::string_view lines) {
    require(read_artefact_text(as_definition_file(lines), artefact_table));
}

void define_egos(std::string_view lines) {
    require(read_ego_text(as_definition_file(lines), ego_item_table));
}

void define_races(std::string_view lines) {
    require(read_race_text(as_definition_file(lines), monster_race_table));
    build_allocation_tables();
}

void define_vaults(std::string_view lines) {
    require(read_vault_text(as_definition_file(lines), vault_table));
}

void define_shipped_data() {
    require(read_feature_text(shipped_file("f_info.txt"), feature_table));
    require(read_kind_text(shipped_file("k_info.txt"), object_kind_table));
    require(read_artefact_text(shipped_file("a_info.txt"), artefact_table));
    require(read_ego_text(shipped_file("e_info.txt"), ego_item_table));
    require(read_race_text(shipped_file("r_info.txt"), monster_race_table));
    require(read_vault_text(shipped_file("v_info.txt"), vault_table));
    // One rebuild at the end serves both kinds and races.
    build_allocation_tables();
}

}  // namespace duskmoor
