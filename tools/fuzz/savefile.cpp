// Savefiles, which a player may keep, copy and edit. The input is the body of one: the sums are
// made right around it, since a file whose sums are wrong is turned away before anything is read.

#include <memory>

#include "data/artefact.h"
#include "data/monster_race.h"
#include "data/object_kind.h"
#include "files/savefile/byte_layer.h"
#include "files/savefile/savefile.h"
#include "files/savefile/savefile_body.h"
#include "fuzz_game.h"

namespace duskmoor {
namespace {

constexpr int first_depth = 5;

/// A savefile may hold the lore, the memory and the finds of fewer races, kinds and artefacts than
/// the game knows, and the reader leaves the others as it finds them: as the first level left them,
/// for each input.
struct known_world {
    void put_back() const {
        monster_race_table = races;
        object_kind_table = kinds;
        artefact_table = artefacts;
    }

    const decltype(monster_race_table) races = monster_race_table;
    const decltype(object_kind_table) kinds = object_kind_table;
    const decltype(artefact_table) artefacts = artefact_table;
};

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_level(first_depth);
    static const auto world = std::make_unique<const known_world>();
    world->put_back();
    // The reader empties the level and the lists before it fills them, and so it may run again.
    if (load_character_from_bytes(seal_savefile_body({data, size}))) {
        // Whatever was taken in must be fit to be saved again.
        encode_savefile();
    }
    return 0;
}
