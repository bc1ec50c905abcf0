// The bone files that dead characters leave for their ghosts, which anyone may write.

#include "base/random/generator.h"
#include "data/monster_race.h"
#include "fuzz_game.h"
#include "monsters/creation.h"
#include "monsters/ghost.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/recall.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Deep enough for a ghost to rise at most tries.
constexpr int bones_depth = 60;

/// A ghost rises only by chance, and this many tries all but ensure it.
constexpr int tries_to_rise = 40;

constexpr std::uint32_t bones_seed = 7;

/// The ghost as the player would meet it: its name in a message, and its recall.
void meet_and_lay_the_ghost() {
    monster& ghost = monster_list[last_created_monster];
    compose_monster_name(ghost);
    write_race_recall_text(ghost.race);
    remove_monster(ghost);
}

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_level(bones_depth);
    write_lib_file(bone_file_path(bones_depth), {data, size});
    rng_seed(bones_seed);
    for (int attempt = 0; attempt < tries_to_rise; ++attempt) {
        if (raise_ghost_from_bone_file()) {
            meet_and_lay_the_ghost();
            break;
        }
    }
    return 0;
}
