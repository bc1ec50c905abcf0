// Preference files, which players write by hand and share with each other.

#include <memory>

#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/terminal/palette.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "fuzz_game.h"
#include "objects/glyphs.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr std::string_view fuzzed_pref_name = "fuzzed.prf";

/// The look of races, kinds, features and types, and the colours, which preference files change, as
/// the definitions gave them.
struct shipped_look {
    void put_back() const {
        monster_race_table = races;
        object_kind_table = kinds;
        feature_table = features;
        type_attr_table = type_attrs;
        type_char_table = type_chars;
        game_colours = colours;
    }

    const decltype(monster_race_table) races = monster_race_table;
    const decltype(object_kind_table) kinds = object_kind_table;
    const decltype(feature_table) features = feature_table;
    const decltype(type_attr_table) type_attrs = type_attr_table;
    const decltype(type_char_table) type_chars = type_char_table;
    const decltype(game_colours) colours = game_colours;
};

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_game();
    // Made once the definitions are in, and put back, as the rest of the game is, for each input.
    static const auto look = std::make_unique<const shipped_look>();
    look->put_back();
    write_lib_file(path_join(pref_dir, fuzzed_pref_name), {data, size});
    load_pref_file(fuzzed_pref_name);
    return 0;
}
