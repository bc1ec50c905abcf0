/*
 * Feeds keys to the game, then answers whatever it asks, judging by the top row of the screen,
 * until it waits for a command again. Plain commands, store commands and the way back to the map
 * share one answering routine, and differ in the state that ends their loop and in whether an item
 * letter is on offer. Their loops also end once the game no longer goes on.
 */
#include "trial/hands.h"

#include <iostream>
#include <string>

#include "base/input/key_notation.h"
#include "base/input/keys.h"
#include "base/input/read_key.h"
#include "base/text/strings.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// A command that asks more than this many questions has trapped the player in its screens.
constexpr int most_answers = 40;

}  // namespace

bool hands::player_is_dead_now() { return player_is_dead; }

void hands::press_keys(std::string_view keys) {
    ++commands;
    if (traces)
        std::cout << commands << " [" << player.hp << '/' << player.max_hp << " sp " << player.mana << " g"
                  << player.gold << " d" << current_depth << "] " << keys_to_text(keys) << "  | "
                  << screen_.row(0) << std::endl;
    // The first key goes out unchecked: the game is still waiting for a command here, so the test
    // in the loop would hold it back.
    game_.press(keys.substr(0, 1));
    // Keys that a short command did not read would be taken for commands of their own.
    for (const char key : keys.substr(1)) {
        if (game_.awaits_command() || waiting_for_command || !game_goes_on()) break;
        game_.press({&key, 1});
    }
}

void hands::command(std::string_view keys, char item_letter) {
    if (!game_goes_on()) return;
    press_keys(keys);
    for (int answers = 0; !game_.awaits_command() && game_goes_on();) answer_question(item_letter, answers);
}

void hands::store_command(std::string_view keys) {
    if (!game_goes_on()) return;
    press_keys(keys);
    char no_item = 0;
    for (int answers = 0; !waiting_for_command && game_goes_on();) answer_question(no_item, answers);
}

void hands::back_to_map() {
    char no_item = 0;
    for (int answers = 0; !game_.awaits_command() && game_goes_on();) answer_question(no_item, answers);
}

void hands::answer_question(char& item_letter, int& answers) {
    // The count starts afresh with each call that loops over answers, so its 41st answer throws.
    if (++answers > most_answers)
        throw trial_fault("Escape does not lead out of this screen:\n" + screen_.text());

    const std::string top = screen_.row(0);
    const auto asks = [&top](std::string_view words) { return str_contains(top, words); };
    if (asks("[y/n]")) return game_.press("y");
    // A 5 is given only where the prompt offers it; any other direction prompt gets Escape.
    if (asks("Direction")) return game_.press(asks("'5'") ? "5" : std::string{key::escape});
    if (asks("Quantity")) return game_.press("1\r");
    if (asks("offer?") || asks("you ask?")) return game_.press("\r");
    if (asks("Rest (")) return game_.press("&\r");
    if (item_letter != 0 && (asks("(Inven") || asks("(Equip") || asks("(Floor"))) {
        game_.press({&item_letter, 1});
        // The letter serves once; a second item prompt falls through to Escape.
        item_letter = 0;
        return;
    }
    game_.press({&key::escape, 1});
}

}  // namespace duskmoor
