/*
 * Turns the ground around the player to water in two passes. The first empties and floods each
 * grid that is_flooded accepts, moving artefacts to a single shore grid chosen beforehand,
 * releasing other objects, and drowning, flinging away or merely waking monsters. The second
 * lights and maps the neighbours of all water in the area, and so has to wait until the first is
 * complete.
 */
#include "magic/effects/deluge.h"

#include <utility>

#include "base/messages.h"
#include "base/options.h"
#include "magic/teleport.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/placement.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "player/pending_work.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

constexpr int flood_half_side = 15;
constexpr int flood_reach = 16;
constexpr int wall_breaking_reach = 5;

/// The first free grid exactly `distance` from `centre`, or else the player's.
position find_free_grid_at_distance(position centre, int distance) {
    for (const position at : grids_in(rectangle::around(centre, distance).clipped_to(level_interior()))) {
        if (grid_distance(centre, at) == distance && grid_is_alterable(at) && grid_is_empty(at)) return at;
    }
    return player_position();
}

bool is_flooded(position at) {
    const int distance = grid_distance(player_position(), at);
    const terrain feature = feature_at(at);
    if (distance > flood_reach || feature > terrain::solid_granite || is_stairs(feature)) return false;
    // Within 5 grids walls give way as well; from 6 to 16 only open ground is flooded.
    return distance <= wall_breaking_reach || is_open(feature);
}

void wash_ashore(object& artefact, position shore) {
    if (options.testing_stack) {
        const std::string name = build_object_name(artefact);
        if (shore == player_position()) {
            message_show_formatted("%^s floats to your feet.", name);
        } else {
            message_show_formatted("%^s drifts away.", name);
        }
    } else {
        for (object& item : objects_at(shore)) {
            // Without stacking, ordinary objects on the shore are released to make room, but
            // artefacts already there stay.
            if (!item.is_artefact()) release_object_entry(item);
        }
    }
    // The artefact has to leave its old pile before `at` and `next` are overwritten, as these tie
    // it to that pile. It then becomes the head of the shore's pile, with the former head as its
    // `next`.
    unlink_object_from_pile(artefact);
    artefact.at = shore;
    artefact.next = std::exchange(cell_at(shore).first_object, static_cast<std::int16_t>(index_of(artefact)));
}

void drift_grid_objects(position at, position shore) {
    for (object& item : objects_at(at)) {
        if (item.is_artefact()) {
            wash_ashore(item, shore);
        } else {
            release_object_entry(item);
        }
    }
    grid_redraw(at);
}

void flood_monster(monster& victim) {
    // Composed first, because the victim may be moved or removed below.
    const std::string name = compose_monster_name(victim, name_mode::indefinite_pronoun);
    const monster_race& race = race_of(victim);
    victim.sleep = 0;
    if (race_can_enter_water(victim.race)) {
        // Swimmers are woken but keep their place. Of the others, at depth 30 a race of level 30
        // is flung away, while one of level 29 drowns unless it is unique or a guardian.
        message_show_formatted("%^s struggles to remain in place.", name);
    } else if (race.level >= current_depth || race.is_unique() || race.is_guardian()) {
        message_show_formatted("%^s is flung away!", name);
        teleport_monster_by_distance(victim, 100);
    } else {
        message_show_formatted("%^s drowns in the deluge.", name);
        remove_monster(victim);
    }
}

void flood_grid(position at, position shore) {
    drift_grid_objects(at, shore);
    if (monster* const victim = monster_at(at)) flood_monster(*victim);
    grid_cell& cell = cell_at(at);
    cell.feature = terrain::water;
    cell.set(grid_flag::remembered, grid_flag::glowing);
    // A flooded grid no longer counts as part of a vault or room.
    cell.clear(grid_flag::vault, grid_flag::room);
}

void light_and_mark_grid(position at) {
    // Neighbours of water at the edge of the area can lie outside it, hence the check.
    if (!fully_inside_level(at)) return;
    cell_at(at).set(grid_flag::remembered, grid_flag::glowing);
    grid_redraw(at);
}

}  // namespace

void call_deluge() {
    // One grid beyond the reach, so the flood cannot touch the shore.
    const position shore = find_free_grid_at_distance(player_position(), flood_reach + 1);
    const rectangle area = rectangle::around(player_position(), flood_half_side).clipped_to(level_interior());
    for (const position at : grids_in(area)) {
        // The test against `shore` matters when no free grid was found and the shore is the
        // player's own grid: that grid then stays dry and its objects are left alone.
        if (at != shore && is_flooded(at)) flood_grid(at, shore);
    }
    for (const position at : grids_in(area)) {
        if (feature_at(at) != terrain::water) continue;
        for (const position bank : neighbours(at)) light_and_mark_grid(bank);
    }
    request(terrain_changed, REDRAW_MAP, WINDOW_OVERHEAD);
}

}  // namespace duskmoor
