// The definition files of lib/edit, which a player may change. The first byte picks the kind of file.

#include <memory>

#include "base/text_stream.h"
#include "data/definition_parser.h"
#include "fuzz_game.h"

namespace duskmoor {
namespace {

/// Each parser fills a table of its own, fresh for every input, and so no run sees another's records.
template <typename Records>
void parse_into_fresh_table(parse_result (*parse)(const text_stream&, Records&), std::string_view text) {
    const auto table = std::make_unique<Records>();
    parse(stream_from_text(text), *table);
}

constexpr void (*parsers[])(std::string_view) = {
    [](std::string_view text) { parse_into_fresh_table(read_feature_text, text); },
    [](std::string_view text) { parse_into_fresh_table(read_kind_text, text); },
    [](std::string_view text) { parse_into_fresh_table(read_artefact_text, text); },
    [](std::string_view text) { parse_into_fresh_table(read_ego_text, text); },
    [](std::string_view text) { parse_into_fresh_table(read_race_text, text); },
    [](std::string_view text) { parse_into_fresh_table(read_vault_text, text); },
};

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    if (size == 0) return 0;
    ready_fuzz_game();
    parsers[data[0] % std::size(parsers)](as_text({data + 1, size - 1}));
    return 0;
}
