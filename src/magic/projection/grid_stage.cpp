/*
 * Applies a projection to the terrain of one grid and tells whether the player noticed.
 * apply_projection_to_grid picks one helper by effect type; the helper checks the feature, changes
 * the cell, and asks for view updates where sight may have altered. The helpers share the map's
 * cells, so each one that destroys a feature reads what it needs from the old feature or the
 * player's memory before rebuild puts a new feature there and clears that memory. Building effects
 * act on bare floor alone.
 */
#include "magic/projection/stages.h"

#include <algorithm>

#include "base/messages.h"
#include "monsters/monster_list.h"
#include "monsters/visibility.h"
#include "objects/creation.h"
#include "player/pending_work.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/map_memory.h"
#include "world/traps_and_doors.h"
#include "world/view.h"

namespace duskmoor {
namespace {

// Each effect returns whether the player noticed it.

constexpr work_set sight_changed{UPDATE_VIEW, UPDATE_LIGHT, UPDATE_MONSTERS};

// Hands the flag back unchanged, so a helper can show its message and return its result in one
// expression.
bool tell_if(bool noticed, std::string_view message) {
    if (noticed) message_show(message);
    return noticed;
}

/// Changes a grid, which the player then knows only if he sees it.
void rebuild(position at, terrain feature) {
    cell_at(at).clear(grid_flag::remembered);
    grid_set_feature(at, feature);
}

// A monster standing here may come into sight or drop out of it with the light, so its visibility
// is worked out again after the redraw.
void show_new_light(position at) {
    grid_redraw(at);
    if (monster* const standing = monster_at(at)) refresh_monster_visibility(*standing, false);
}

// Visibility is asked last, because the new glow may be what lets the player see the grid.
bool light_grid(position at) {
    cell_at(at).set(grid_flag::glowing);
    remember_seen_grid(at);
    show_new_light(at);
    return grid_visible_to_player(at);
}

// Visibility is asked first, while the grid still glows; asked afterwards, a grid that the
// darkness hides would count as unnoticed.
bool darken_grid(position at) {
    const bool noticed = grid_visible_to_player(at);
    cell_at(at).clear(grid_flag::glowing);
    // Features up to hidden_trap in the order of terrain are forgotten and must be seen again to
    // be remembered. Later ones, such as doors and walls, stay on the player's map.
    if (feature_at(at) <= terrain::hidden_trap) {
        cell_at(at).clear(grid_flag::remembered);
        remember_seen_grid(at);
    }
    show_new_light(at);
    return noticed;
}

/// A door, rubble, a vein or granite.
bool can_crumble(terrain feature) {
    return terrain_between(feature, terrain::closed_door, terrain::solid_granite);
}

std::string_view word_for_obstacle(terrain feature) {
    if (is_granite(feature)) return "wall";
    return is_vein(feature) ? "vein" : "door";
}

bool turn_to_mud(position at) {
    // A copy of the old feature, since the treasure and rubble checks below still need it after
    // rebuild has laid floor.
    const terrain feature = feature_at(at);
    if (!can_crumble(feature)) return false;

    // Noticing depends on memory, not sight, and must be read before rebuild clears the remembered
    // flag.
    bool noticed = is_remembered(at);
    if (noticed) {
        message_show_formatted("The %s turns into mud!",
                               feature == terrain::rubble ? "rubble" : word_for_obstacle(feature));
        if (holds_treasure(feature)) message_show("You have found something!");
    }
    rebuild(at, terrain::floor);
    // The gold is laid whether or not the player knew of the grid; only the message depends on
    // that.
    if (holds_treasure(feature)) put_gold_on_floor(at);
    // Rubble hides an object one time in ten. Seeing it appear counts as noticing, even if the
    // rubble itself was not remembered.
    if (feature == terrain::rubble && percent_chance(10)) {
        noticed |= tell_if(grid_visible_to_player(at), "There was something buried in the rubble!");
        put_random_object_on_floor(at);
    }
    request(terrain_changed);
    return noticed;
}

bool turn_to_rubble(position at) {
    if (!can_crumble(feature_at(at))) return false;
    // Taken before rebuild, which makes the player forget the grid.
    const bool noticed = is_remembered(at);
    if (noticed) message_show_formatted("The %s turns into rubble!", word_for_obstacle(feature_at(at)));
    rebuild(at, terrain::rubble);
    request(terrain_changed);
    return noticed;
}

bool flash_away(position at) {
    const bool noticed = tell_if(grid_in_view(at), "There is a bright flash of light!");
    // Must come before rebuild, which overwrites the door that this test looks for. Losing a
    // closed door opens a line of sight, hence the request.
    if (noticed && is_closed_door(feature_at(at))) request(sight_changed);
    rebuild(at, terrain::floor);
    return noticed;
}

bool destroy_door_or_trap(position at) {
    const terrain feature = feature_at(at);
    // The feature test comes first, so other grids get neither flash nor change.
    return (is_any_trap(feature) || is_open_doorway(feature) || is_closed_door(feature)) && flash_away(at);
}

bool unlock_or_disarm(position at) {
    const terrain feature = feature_at(at);
    if (is_any_trap(feature)) return flash_away(at);
    // A secret door is treated like a locked one: it turns into an ordinary closed door.
    if (!is_locked_door(feature) && feature != terrain::secret_door) return false;
    grid_set_feature(at, terrain::closed_door);
    return tell_if(grid_in_view(at), "Click!");
}

bool jam_door(position at) {
    terrain& door = cell_at(at).feature;
    if (!is_closed_door(door)) return false;
    // One step stronger with each cast, held at max_door_strength. The reference writes the new
    // feature straight into the cell.
    door = jammed_door(std::min(door_strength(door) + 1, max_door_strength));
    return tell_if(grid_in_view(at), "The door seems stuck.");
}

bool build_door(position at) {
    if (!grid_is_bare_floor(at)) return false;
    grid_set_feature(at, terrain::closed_door);
    request(sight_changed);
    return is_remembered(at);
}

// Reports false even when it builds, so the player gets no credit for noticing the change.
bool build_unnoticed(position at, terrain feature) {
    if (grid_is_bare_floor(at)) grid_set_feature(at, feature);
    return false;
}

}  // namespace

bool apply_projection_to_grid(effect_type type, position at) {
    switch (type) {
        case effect_type::light:
        case effect_type::weak_light:
        case effect_type::goddess_glow: return light_grid(at);
        case effect_type::darkness:
        case effect_type::weak_darkness: return darken_grid(at);
        case effect_type::stone_to_mud: return turn_to_mud(at);
        case effect_type::crumbling_storm: return turn_to_rubble(at);
        case effect_type::door_trap_destruction: return destroy_door_or_trap(at);
        case effect_type::unlocking: return unlock_or_disarm(at);
        case effect_type::door_jamming: return jam_door(at);
        case effect_type::door_building: return build_door(at);
        case effect_type::glyph_building: return build_unnoticed(at, terrain::glyph_of_warding);
        case effect_type::wall_building: return build_unnoticed(at, terrain::granite);
        // The trap is hidden, so the result must not give it away.
        case effect_type::trap_building: plant_hidden_trap(at); return false;
        default: return false;
    }
}

}  // namespace duskmoor
