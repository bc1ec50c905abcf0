// Temporary bodies for routines that are declared but not yet built. This file only shrinks.
// clang-format off
#include <cstdlib>
#include <type_traits>

#include "base/call_result.h"
#include "base/checked_array.h"
#include "base/colour.h"
#include "base/exits.h"
#include "base/file_handle.h"
#include "base/flag_set.h"
#include "base/heap.h"
#include "base/list_index.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/position.h"
#include "base/random/chance.h"
#include "base/random/generator.h"
#include "base/scoped_value.h"
#include "base/text/format.h"
#include "base/text/strings.h"
#include "base/text_stream.h"
#include "data/allocation.h"
#include "data/artefact.h"
#include "data/artefact_id.h"
#include "data/definition_parser.h"
#include "data/ego_id.h"
#include "data/ego_item.h"
#include "data/feature.h"
#include "data/flag_names.h"
#include "data/item_template.h"
#include "data/lib_paths.h"
#include "data/monster_blow.h"
#include "data/monster_race.h"
#include "data/named_record.h"
#include "data/object_flags.h"
#include "data/object_kind.h"
#include "data/object_type.h"
#include "data/race_flags.h"
#include "data/record_index.h"
#include "data/terrain.h"
#include "data/vault.h"

namespace duskmoor {
namespace {

template <typename Result>
Result unbuilt_result() {
    using value = std::remove_cvref_t<Result>;
    if constexpr (std::is_default_constructible_v<value>) {
        static value nothing{};
        return static_cast<std::conditional_t<std::is_reference_v<Result>, Result, value&&>>(nothing);
    } else {
        std::abort();
    }
}

}  // namespace

// data/definition_parser.h
auto edit_error_name(edit_error) -> std::string_view { return unbuilt_result<std::string_view>(); }
auto read_feature_text(const text_stream &, feature_records &) -> parse_result { return unbuilt_result<parse_result>(); }
auto read_kind_text(const text_stream &, object_kind_records &) -> parse_result { return unbuilt_result<parse_result>(); }
auto read_artefact_text(const text_stream &, artefact_records &) -> parse_result { return unbuilt_result<parse_result>(); }
auto read_ego_text(const text_stream &, ego_item_records &) -> parse_result { return unbuilt_result<parse_result>(); }
auto read_race_text(const text_stream &, monster_race_records &) -> parse_result { return unbuilt_result<parse_result>(); }
auto read_vault_text(const text_stream &, vault_records &) -> parse_result { return unbuilt_result<parse_result>(); }

}  // namespace duskmoor
