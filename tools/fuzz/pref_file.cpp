// Preference files, which players write by hand and share with each other.

#include <memory>
#include <string>
#include <utility>

#include "base/input/macros.h"
#include "base/lib_paths.h"
#include "base/paths.h"
#include "base/terminal/palette.h"
#include "data/feature.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "fuzz_game.h"
#include "headless/memory_terminal.h"
#include "objects/glyphs.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

constexpr std::string_view fuzzed_pref_name = "fuzzed.prf";

/// The fuzz game dismisses each "-more-" with Space, which a file may bind to a macro that does
/// nothing; a player would then press another key. When the game waits at the same "-more-" this
/// many times in a row while Space begins a macro, the file has taken the key away.
constexpr int most_unheard_presses = 100;

/// Gives the input up once a macro of its own keeps Space from dismissing a "-more-". Without
/// such a macro, a "-more-" that keeps coming back is the game's, or a macro that an earlier input
/// left behind, and runs into the time limit.
class unheard_more_watch {
public:
    void operator()() {
        const memory_terminal& terminal = fuzz_terminal();
        const bool bound_here = space_was_free_ && macro_begins_with(' ');
        std::string prompt = terminal.shows_more() && bound_here ? terminal.row(0) : "";
        if (prompt.empty() || prompt != prompt_) {
            prompt_ = std::move(prompt);
            presses_ = 0;
        } else if (++presses_ == most_unheard_presses) {
            throw out_of_keys("A macro of the file keeps Space from dismissing \"-more-\"");
        }
    }

private:
    bool space_was_free_ = !macro_begins_with(' ');
    std::string prompt_;
    int presses_ = 0;
};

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
    fuzz_terminal().on_wait = unheard_more_watch{};
    try {
        load_pref_file(fuzzed_pref_name);
    } catch (const out_of_keys&) {
        // As a player who closes the window.
    }
    return 0;
}
