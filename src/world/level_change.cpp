/*
 * Saves the game around level changes, and starts or cancels the delayed recall.
 */
#include "world/level_change.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/scoped_value.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/upward_calls.h"

namespace duskmoor {

void autosave_game() {
    // A dead character's file holds no game to go on with, and this one may yet be revived.
    if (player_is_dead) return;

    // The flag has to cover the message as well as the save, and falls back when the function
    // ends.
    const scoped_value autosaving(autosave_in_progress, true);
    message_show("Autosaving the game...");
    save_game_and_report();
}

void autosave_on_level_change() {
    if (options.autosave_l) autosave_game();
}

void toggle_recall(std::string_view message) {
    // This is asked before the countdown is looked at, so it comes up when cancelling too.
    if (!in_town() && current_depth < player.max_depth && ask_yes_no("Reset recall depth? ")) {
        player.max_depth = current_depth;
    }
    if (player.recall_countdown != 0) {
        player.recall_countdown = 0;
        message_show("A tension leaves the air around you...");
        return;
    }
    if (!message.empty()) message_show(message);
    // Any value but zero means recall is under way, and the next call cancels it.
    player.recall_countdown = random_between(16, 36);
    message_show("The air about you becomes charged...");
}

}  // namespace duskmoor
