/*
 * Runs one level from arrival until level_is_over() reports its end. run_level clears leftovers of
 * the previous level, draws the new one and then repeats run_game_turn, whose result alone keeps
 * the loop going. Within a turn the player goes first, then the monsters, then, on some turns, the
 * world step. finish_stage follows each of these, so pending work is settled and the level's end
 * noticed before the next stage begins.
 */
#include "game/level_loop.h"

#include <algorithm>
#include <utility>

#include "base/input/command_request.h"
#include "base/messages.h"
#include "base/options.h"
#include "base/scoped_value.h"
#include "base/terminal/term.h"
#include "commands/screens/information.h"
#include "game/player_phase.h"
#include "game/world_step.h"
#include "monsters/monster_list.h"
#include "monsters/turn/monster_turn.h"
#include "objects/object_list.h"
#include "player/corruptions.h"
#include "player/panel.h"
#include "player/targeting.h"
#include "world/activity.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"
#include "world/map_display.h"
#include "world/quests.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

// The target and the tracked health bar are reset because monster numbers kept from the last level
// would point at unrelated monsters here.
void forget_last_level() {
    leaving_level = false;
    command_key = cmd_queued = key::none;
    repeat_counter = cmd_count = 0;
    stored_direction = direction::none;
    target_monster = 0;
    set_health_monster(0);

    // Both flags start true so that the first action that costs energy scans the new monster list.
    // Each scan switches its own flag off again when it finds nothing to do.
    shimmer_pending = true;
    monster_marks_pending = true;
    interrupt_activity(search_mode::stop);
}

/// Puts the other end of the staircase just taken under the player. None leads past a guardian.
void connect_stairs() {
    const bool up = std::exchange(make_up_stairs, false);
    // The exchange comes first so that the request is cleared even where a quest forbids the
    // stairs. Both requests are likewise used up when the next line returns without building
    // anything.
    const bool down = std::exchange(make_down_stairs, false) && !depth_has_quest(current_depth);
    if (!(up || down) || in_town() || !options.dungeon_stair || !grid_is_alterable(player_position())) return;

    delete_objects_at_grid(player_position());
    // Stairs down win when both were requested.
    grid_set_feature(player_position(), down ? terrain::down_stairs : terrain::up_stairs);
}

void place_panel() {
    keep_player_on_panel();
    if (options.centre_view) {
        panel_index_from_bounds();
    } else {
        panel_bounds_from_panel_index();
    }
}

void draw_new_level() {
    {
        // Holds only inside this block. The character is worked out once quietly while the screen
        // is built, and again below after the old value of the flag is back.
        const scoped_value quiet(quiet_recalculation, true);
        request(standing_subwindows, WINDOW_OVERHEAD, REDRAW_WIPE, REDRAW_SIDEBAR, REDRAW_STATUS_LINE,
                REDRAW_EQUIPPY, REDRAW_MAP, character_recalculation, UPDATE_LIGHT_RADIUS);
        run_pending_work();

        // Asked for after the first batch has run, so the light radius is settled before view and
        // light are worked out from it.
        request(UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTER_DISTANCES, UPDATE_FLOW);
        perform_pending_updates();
        perform_pending_redraws();
    }
    request(character_recalculation, NOTICE_COMBINE, NOTICE_REORDER);
    catch_up_on_work();
    term_refresh();
}

void arrive_on_level() {
    forget_last_level();
    player.max_level = std::max(player.max_level, player.level);
    player.max_depth = std::max(player.max_depth, current_depth);
    connect_stairs();
    place_panel();
    message_flush();
    draw_new_level();
}

/// Makes room in a list that is nearly full, and closes up one that is full of holes.
void compact_lists() {
    constexpr int margin = 32;
    constexpr int batch = 64;

    // In a monster list of 1024 places, 993 live monsters trigger the first call, since 993 + 32
    // exceeds 1024. With 100 live monsters, an end of 133 or more triggers the second, as over 32
    // places are then holes. Objects follow the same pattern.
    if (live_monster_count + margin > monster_list_size) compress_monster_list(batch);
    if (live_monster_count + margin < monster_list_end) compress_monster_list(0);
    if (object_count + margin > object_list_size) reclaim_object_slots(batch);
    if (object_count + margin < object_list_top) reclaim_object_slots(0);
}

/// Shows what a stage of the game turn has done, and tells whether the level goes on.
bool finish_stage() {
    catch_up_on_work();
    map_cursor_move(player_position());
    if (options.fresh_after) term_refresh();
    return !level_is_over();
}

/// False when the level ended in the course of the turn, which then does not count.
bool run_game_turn() {
    compact_lists();
    // The exchange clears the flag as it is read, so the corruption is given once and not on each
    // turn.
    if (std::exchange(birth_corruption_pending, false)) {
        message_show("You feel different!");
        add_random_corruption();
    }

    player.energy += energy_per_game_turn;
    if (player.energy >= energy_to_act) run_player_phase();
    if (!finish_stage()) return false;

    // Zeroed after the player's stage and before the monsters', so that nothing counted in an
    // earlier turn carries over.
    pet_count = pet_level_sum = 0;
    run_monster_turns();
    if (!finish_stage()) return false;

    if (game_turn % turns_per_world_step == 0) {
        run_world_step();
        if (!finish_stage()) return false;
    }

    // Reached only if no stage ended the level; otherwise game_turn keeps its value and the next
    // level starts from the same number.
    ++game_turn;
    // The test is for equality, so the feeling comes on one turn of the stay and is passed over,
    // not postponed, if the player is in town.
    if (game_turn == level_arrival_turn + turns_until_level_feeling && !in_town())
        level_feeling_command(true);
    return true;
}

}  // namespace

void run_level() {
    arrive_on_level();
    // The pending work done on arrival can already end the level, in which case no turn may be
    // played.
    if (level_is_over()) return;

    if (depth_has_quest(current_depth)) quest_level_warning();
    if (level_has_theme()) level_theme_feeling();
    monster_level = object_level = current_depth;

    debug_message("About to go into the main loop");
    while (run_game_turn()) {
    }
}

}  // namespace duskmoor
