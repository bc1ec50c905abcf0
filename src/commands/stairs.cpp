/*
 * Checks the player's grid for a way up or down and, once leaving is confirmed, moves
 * `current_depth` by one, held between the town and the bottom. Neither command builds the new
 * level: they set `leaving_level` and the staircase flags to ask for it.
 */
#include "commands/stairs.h"

#include <algorithm>

#include "base/lib_paths.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/prompts.h"
#include "base/screens/colour_text_screen.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/level_change.h"

namespace duskmoor {
namespace {

/// What is said, once in a life, on going down from the town and from the first level.
constexpr checked_array<std::string_view, 2> descent_messages{
    {"You enter the sewers of Volterra.", "You descend into the lower levels of Hell."}};

bool confirm_leaving() {
    return in_town() || !options.confirm_stairs || ask_yes_no("Really leave the level? ");
}

// Reads the depth being left, so it must run before `current_depth` changes. From the town, depth
// 0, the mark is 1 and the screen is level1.txt; from depth 1 they are 2 and level2.txt. Deeper
// levels have no message and return at once.
void introduce_next_level() {
    if (!descent_messages.holds(current_depth)) return;
    const std::uint32_t mark = std::uint32_t{1} << current_depth;
    if ((player.intro_screens_seen & mark) != 0) return;

    message_show_flush(descent_messages[current_depth]);
    view_colour_text_screen(file_dir, format_text("level%d.txt", current_depth + 1));
    player.intro_screens_seen |= mark;
}

}  // namespace

void go_up_stairs_command() {
    if (feature_at(player_position()) != terrain::up_stairs)
        return message_show("I see no up staircase here.");
    if (!confirm_leaving()) return message_show("'go_up' = FALSE");

    action_cost = 0;
    message_show("You enter a maze of up staircases.");
    autosave_on_level_change();
    current_depth = std::max(current_depth - 1, town_depth);
    // Tests the depth just set, so it concerns arriving in the town, not leaving it.
    if (in_town()) arrival_mode = arrival::on_staircase;
    leaving_level = true;
    make_down_stairs = true;
}

void go_down_stairs_command() {
    const terrain way_down = feature_at(player_position());
    if (!is_one_of(way_down, terrain::down_stairs, terrain::trap_door)) {
        return message_show("I see no down staircase here.");
    }
    if (!confirm_leaving()) return;

    action_cost = 0;
    // A jump through a trap door skips the introduction, the autosave and the request for an up
    // staircase.
    if (way_down == terrain::trap_door) {
        message_show("You deliberately jump through the trap door.");
    } else {
        introduce_next_level();
        autosave_on_level_change();
        make_up_stairs = true;
    }
    current_depth = std::min(current_depth + 1, bottom_depth);
    leaving_level = true;
}

}  // namespace duskmoor
