// Savefiles, which a player may keep, copy and edit. The input is the body of one: the sums are
// made right around it, since a file whose sums are wrong is turned away before anything is read.

#include "files/savefile/savefile.h"
#include "files/savefile/byte_layer.h"
#include "files/savefile/savefile_body.h"
#include "fuzz_game.h"

namespace duskmoor {
namespace {

constexpr int first_depth = 5;

}  // namespace
}  // namespace duskmoor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_level(first_depth);
    // The reader empties the level and the lists before it fills them, and so it may run again.
    if (load_character_from_bytes(seal_savefile_body({data, size}))) {
        // Whatever was taken in must be fit to be saved again.
        encode_savefile();
    }
    return 0;
}
