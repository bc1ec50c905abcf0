// Preference files, which players write by hand and share with each other.

#include "base/lib_paths.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/scoped_value.h"
#include "fuzz_game.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr std::string_view fuzzed_pref_name = "fuzzed.prf";

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_game();
    write_lib_file(path_join(pref_dir, fuzzed_pref_name), {data, size});
    // Keymaps, macros and glyphs may stay as a file left them, but the options steer what later
    // inputs do, so each input starts from the same ones.
    const scoped_value same_options(options, options);
    load_pref_file(fuzzed_pref_name);
    return 0;
}
