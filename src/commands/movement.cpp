/*
 * Commands that move the player, or keep him where he is, set `action_cost` and leave the step,
 * the search or the handling of objects to helpers. Resting only sets `rest_counter`; no turns
 * pass in here.
 */
#include "commands/movement.h"

#include <algorithm>

#include "base/prompts.h"
#include "base/terminal/term.h"
#include "base/text/strings.h"
#include "commands/repetition.h"
#include "commands/searching.h"
#include "commands/step.h"
#include "commands/underfoot.h"
#include "player/player.h"
#include "player/targeting.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

constexpr int longest_rest = 9999;

/// A number of turns or one of the goals; 0 for no rest.
int ask_rest_length() {
    // A count typed before the command takes the place of the prompt.
    if (cmd_count > 0) return cmd_count;
    const std::string answer =
        prompt_text("Rest (0-9999, '*' for HP/SP, '&' as needed): ", "&", 4).value_or("");
    if (answer.starts_with('&')) return rest_until_restored;
    if (answer.starts_with('*')) return rest_until_healed;
    // A negative number becomes 0, which `rest_command` takes as no rest.
    return std::max(leading_number(answer), 0);
}

}  // namespace

void walk_command(bool jump) {
    start_repetition();
    const std::optional<direction> way = ask_repeatable_direction();
    // Without a direction the activity is broken off before any cost is set.
    if (!way) return interrupt_activity();

    action_cost = energy_cost(player.speed);
    step_player(*way, jump ? gait::jump : gait::walk);
}

void stay_in_place_command(bool pick_up) {
    start_repetition();
    action_cost = full_turn_cost;
    // The search comes before the objects are dealt with, and the shop is entered last.
    search_in_passing();
    handle_objects_underfoot(pick_up);
    enter_shop_underfoot();
}

void search_once_command() {
    start_repetition();
    action_cost = full_turn_cost;
    search_surroundings();
}

void toggle_search_mode_command() {
    player.searching = !player.searching;
    request(UPDATE_BONUSES, REDRAW_STATE);
    if (player.searching) request(REDRAW_SPEED);
}

void rest_command() {
    const int length = ask_rest_length();
    if (length == 0) return;

    action_cost = full_turn_cost;
    // A count given beforehand did not pass through the prompt's four characters, so the limit is
    // applied here.
    rest_counter = std::min(length, longest_rest);
    player.searching = false;
    // Leaving search mode changes the bonuses; they are brought up to date before the rest begins.
    request(UPDATE_BONUSES, REDRAW_STATE);
    run_pending_work();
    term_refresh();
}

}  // namespace duskmoor
