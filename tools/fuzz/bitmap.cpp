// The tile sheets and their masks, which anyone may replace with pictures of their own.

#include <cstdlib>

#include "frontend/win/bitmap_file.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    const std::optional<bitmap_record> bitmap = bitmap_decode({data, size});
    // A picture always comes with colours to show it in.
    if (bitmap && bitmap->palette.empty()) std::abort();
    return 0;
}
