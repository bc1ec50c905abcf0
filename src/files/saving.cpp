/*
 * Saves the game either on request, with its progress shown on the top line, or in an emergency
 * that ends the program. Both ways put a note on the save into death_cause_text before
 * write_savefile runs.
 */
#include "files/saving.h"

#include "base/exits.h"
#include "base/messages.h"
#include "base/program_state.h"
#include "base/terminal/term.h"
#include "base/terminal/text_output.h"
#include "files/savefile/savefile.h"
#include "files/scores/score_lists.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/level_change.h"
#include "world/upward_calls.h"

namespace duskmoor {
namespace {

void show_progress(std::string_view text) {
    show_line(text, 0, 0);
    term_refresh();
}

}  // namespace

bool save_game_and_report() {
    if (!autosave_in_progress) interrupt_activity(search_mode::stop);
    message_flush();
    run_pending_work();
    show_progress("Saving game...");

    // The note stands only during the write and is taken back whether or not that succeeds.
    death_cause_text = "(saved)";
    const bool saved = write_savefile();
    death_cause_text = alive_and_well;

    show_progress(saved ? "Saving game... done." : "Saving game... failed!");
    return saved;
}

void emergency_save() {
    // A character whose death is on the disk, or on its way to the score list, stays dead.
    if (!character_exists || saved_since_last_key || death_is_saved || death_is_recorded)
        quit_program("panic");

    message_pending = false;
    clear_top_line();
    interrupt_activity(search_mode::stop);

    emergency_save_flag = true;
    death_cause_text = "(panic save)";
    // The check above has ruled out a death that is already saved or recorded, so a character
    // below zero hit points is written as living.
    if (player.hp < 0) player_is_dead = false;
    // The savefile is written while the argument is worked out, before the program ends.
    quit_program(write_savefile() ? "panic save succeeded!" : "panic save failed!");
}

}  // namespace duskmoor
