// The caches of lib/data, which the game rebuilds when they are damaged. The first byte picks the table.

#include <cstdlib>
#include <memory>

#include "data/cache_format.h"
#include "fuzz_game.h"

namespace duskmoor {
namespace {

/// Each cache fills a table of its own, fresh for every input, and so no run sees another's records.
template <typename Records>
void read_into_fresh_table(bool (*read)(cache_bytes, Records&), cache_bytes file) {
    const auto table = std::make_unique<Records>();
    if (!read(file, *table)) return;
    // What was taken as sound, the writer must be able to store again.
    const auto again = std::make_unique<Records>();
    if (!read(cache_image(*table), *again)) std::abort();
}

constexpr void (*readers[])(cache_bytes) = {
    [](cache_bytes file) { read_into_fresh_table(read_feature_cache, file); },
    [](cache_bytes file) { read_into_fresh_table(read_kind_cache, file); },
    [](cache_bytes file) { read_into_fresh_table(read_artefact_cache, file); },
    [](cache_bytes file) { read_into_fresh_table(read_ego_cache, file); },
    [](cache_bytes file) { read_into_fresh_table(read_race_cache, file); },
    [](cache_bytes file) { read_into_fresh_table(read_vault_cache, file); },
};

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    if (size == 0) return 0;
    readers[data[0] % std::size(readers)]({data + 1, size - 1});
    return 0;
}
