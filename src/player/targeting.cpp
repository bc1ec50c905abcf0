/*
 * Obtains a direction, a target or a map grid for a command. Both direction requests first try the
 * number kept for a repeated command and fall back on a stored direction or a prompt; aiming can
 * also settle on the old target before that. A fresh answer goes through commit_direction, which
 * records it and lets confusion divert it, while a repeated one is returned as it stands. When
 * aiming, direction::here means the current target, and an empty result means that no direction
 * was obtained.
 */
#include "player/targeting.h"

#include <string_view>

#include "base/input/command_repeat.h"
#include "base/input/command_request.h"
#include "base/input/keymaps.h"
#include "base/input/read_key.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/random/chance.h"
#include "base/terminal/term.h"
#include "monsters/monster_list.h"
#include "player/look.h"
#include "player/panel.h"
#include "player/player.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

/// How often, in a hundred steps, a confused player staggers off at random.
constexpr int stagger_percent = 75;

/// Whether `direction::here` is a usable answer.
enum class at_target { refused, if_valid };

/// The direction that a repeated command was given before, if it still makes sense.
std::optional<direction> repeated_direction(at_target target) {
    const std::optional<int> number = cmd_repeat_get_number();
    if (!number) return std::nullopt;
    const auto way = static_cast<direction>(*number);
    // The number is cast unchecked, so it has to prove itself here: `here` needs a caller that
    // accepts it and a target that is still valid, and anything else must be a direction that the
    // keypad table holds.
    const bool fits = way == direction::here ? target == at_target::if_valid && current_target_valid()
                                             : way != direction::none && keypad_dy.holds(way);
    if (fits) return way;
    // Gives the rejected number back before the caller looks for a new answer, which
    // commit_direction then records.
    cmd_repeat_step_back();
    return std::nullopt;
}

/// Keeps the chosen direction for the command's repetitions, and returns the one really taken.
direction commit_direction(direction chosen, bool goes_astray) {
    // Two different values are kept: the direction wanted goes into stored_direction, the one
    // really taken into the repeat record. A repetition therefore follows the same stagger without
    // a new roll.
    stored_direction = chosen;
    const direction taken = goes_astray ? random_element(compass_directions) : chosen;
    // The random pick can match the choice, and then no message appears.
    if (taken != chosen) message_show("You are confused.");
    cmd_repeat_put_number(to_int(taken));
    return taken;
}

std::optional<direction> prompt_for_step() {
    while (const std::optional<char> key = prompt_key("Direction (Escape to cancel)? ")) {
        const direction way = keymap_direction_of_key(*key);
        if (way != direction::none) return way;
        bell_request();
    }
    return std::nullopt;
}

/// What a key means at the aiming prompt; `direction::none` for nothing.
direction aim_of_key(char key) {
    // Leaving target selection without a target yields `none` without a bell, and the prompt comes
    // up again.
    if (key == '*') return run_target_selection(selection_mode::target) ? direction::here : direction::none;
    const direction way =
        is_one_of(key, '.', '0', '5', 'T', 't') ? direction::here : keymap_direction_of_key(key);
    if (way == direction::none || (way == direction::here && !current_target_valid())) {
        bell_request();
        return direction::none;
    }
    return way;
}

std::string_view aim_prompt() {
    return current_target_valid() ? "Direction ('5' for target, '*' to re-target, Escape to cancel)? "
                                  : "Direction ('*' to choose a target, Escape to cancel)? ";
}

// Confusion always randomizes an aim, whereas a step goes astray only in 75 of 100 cases.
direction commit_aim(direction chosen) { return commit_direction(chosen, player.is(timed::confused)); }

/// Shows the cursor until the end of the scope.
class [[nodiscard]] shown_cursor {
public:
    shown_cursor() { term_set_cursor_visible(true); }
    ~shown_cursor() { term_set_cursor_visible(was_visible_); }
    shown_cursor(const shown_cursor&) = delete;
    shown_cursor& operator=(const shown_cursor&) = delete;

private:
    // Initialized before the constructor body runs, so it holds the state from before the cursor
    // was switched on.
    bool was_visible_ = term_cursor_is_visible();
};

}  // namespace

bool monster_is_targetable(const monster& candidate) {
    return candidate.is_alive() && candidate.visible && !player.is(timed::hallucinating) &&
           bolt_path_clear(player_position(), candidate.at());
}

// More than a test: for a monster it also moves target_position to where the monster now stands. A
// targeted location always passes and keeps its position, and a failed check leaves
// target_position unchanged.
bool current_target_valid() {
    if (target_monster == location_target) return true;
    const monster& target = monster_list[target_monster];
    if (!monster_is_targetable(target)) return false;
    target_position = target.at();
    return true;
}

std::optional<direction> ask_repeatable_direction() {
    if (const auto repeated = repeated_direction(at_target::refused)) return repeated;
    const auto chosen = stored_direction != direction::none ? stored_direction : prompt_for_step();
    // `here` is no step, so it ends the request without a second prompt, whether it was stored or
    // typed.
    if (!chosen || *chosen == direction::here) return std::nullopt;
    return commit_direction(*chosen, player.is(timed::confused) && percent_chance(stagger_percent));
}

std::optional<direction> ask_aim_direction() {
    if (const auto repeated = repeated_direction(at_target::if_valid)) return repeated;
    // The old target takes precedence over a stored direction when the option is on.
    if (options.use_old_target && current_target_valid()) return commit_aim(direction::here);
    if (stored_direction != direction::none) return commit_aim(stored_direction);
    return ask_aim_direction_retarget();
}

std::optional<direction> ask_aim_direction_retarget() {
    while (const std::optional<char> key = prompt_key(aim_prompt())) {
        const direction way = aim_of_key(*key);
        if (way != direction::none) return commit_aim(way);
    }
    return std::nullopt;
}

std::optional<position> pick_map_location() {
    // Restores the cursor's earlier state on both ways out of the loop.
    const shown_cursor cursor;
    const rectangle reach =
        rectangle{panel_row_min + 1, panel_col_min + 1, panel_row_max, panel_col_max}.clipped_to(
            level_interior());
    message_show("Select a point and press space.");
    position point = player_position();
    while (true) {
        map_cursor_move(point);
        const char pressed = read_key();
        if (pressed == ' ') return point;
        if (pressed == key::escape) return std::nullopt;
        // A step beyond `reach` is pulled back to its nearest grid, so the cursor stops at the
        // edge of the panel or the level's interior.
        point = nearest_grid_within(reach, step(point, keymap_direction_of_key(pressed)));
    }
}

}  // namespace duskmoor
