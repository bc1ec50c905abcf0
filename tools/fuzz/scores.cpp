// The score file, which every player of a machine shares and anyone may have written.

#include "base/file_handle.h"
#include "files/scores/score_file.h"
#include "files/scores/score_lists.h"
#include "fuzz_game.h"
#include "headless/memory_terminal.h"
#include "player/player.h"
#include "world/upward_calls.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace duskmoor;
    ready_fuzz_game();
    // Every page is turned.
    fuzz_terminal().next_key = [] { return ' '; };
    write_lib_file(score_file_path(), {data, size});

    if (const file_handle file = handle_open(score_file_path())) {
        show_hall_of_fame(read_score_records(file), 0, max_score_entries);
    }
    show_race_top_scores(race_id::florentian);
    show_class_top_scores(class_id::warrior, realm_id::none);
    show_living_score();
    // This one writes the character's own record into the file.
    show_entered_score(enter_dead_score());
    return 0;
}
