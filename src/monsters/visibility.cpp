/*
 * Decides whether the player perceives a monster, by sight, by telepathy or through an earlier
 * detection, and applies the change. Each refresh builds a fresh perception and compares it with
 * the state stored on the monster, so redraws and disturbances happen only when something changed.
 * Being seen at all and being seen with the eyes are tracked apart, because telepathy gives the
 * first without the second. What the senses taught about the race goes into its lore only if the
 * monster ends up seen.
 */
#include "monsters/visibility.h"

#include <algorithm>

#include "base/options.h"
#include "base/random/chance.h"
#include "monsters/learning.h"
#include "monsters/monster_list.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"
#include "world/tracking.h"
#include "world/view.h"

namespace duskmoor {
namespace {

/// What the player's senses make of one monster.
struct perception {
    bool seen = false;
    // Implies `seen`, but not the other way round.
    bool with_the_eyes = false;
    race_flags lessons;  ///< What each sense gave away of the race, by finding it or by failing to.
};

void look_at(const monster& creature, perception& result) {
    if (!grid_in_view(creature.at()) || player.is(timed::blind)) return;
    const monster_race& race = race_of(creature);

    // Infravision needs no light on the grid, but a cold-blooded monster does not show up in it.
    // It may still be seen below if its grid is lit.
    if (creature.distance <= player.infravision) {
        if (race.has(race_flag::COLD_BLOOD)) {
            result.lessons.set(race_flag::COLD_BLOOD);
        } else {
            result.with_the_eyes = true;
        }
    }

    const grid_cell& cell = cell_at(creature.at());
    if (cell.has(grid_flag::glowing) || cell.has(grid_flag::torch_lit)) {
        const bool invisible = race.has(race_flag::INVISIBLE);
        if (invisible) result.lessons.set(race_flag::INVISIBLE);
        if (!invisible || player.has(object_flag::SEE_INVIS)) result.with_the_eyes = true;
    }
    // Merged rather than assigned, since detection may already have set it.
    result.seen |= result.with_the_eyes;
}

void sense_mind(const monster_race& race, perception& result) {
    if (race.has(race_flag::EMPTY_MIND)) {
        result.lessons.set(race_flag::EMPTY_MIND);
        return;
    }
    // A weird mind is sensed one time in ten, rolled anew at each refresh, so such a monster can
    // flicker in and out of view.
    if (race.has(race_flag::WEIRD_MIND)) {
        result.lessons.set(race_flag::WEIRD_MIND);
        if (!percent_chance(10)) return;
    }
    result.seen = true;
    if (race.has(race_flag::SMART)) result.lessons.set(race_flag::SMART);
    if (race.has(race_flag::STUPID)) result.lessons.set(race_flag::STUPID);
}

perception perceive(const monster& creature) {
    perception result;
    result.seen = creature.move_flags.has(move_flag::detected_shown);
    // Beyond sight range only detection counts; even debug mode is not applied.
    if (creature.distance > max_sight) return result;

    look_at(creature, result);
    if (player.has(object_flag::TELEPATHY)) sense_mind(race_of(creature), result);
    result.seen |= options.debug_mode;
    return result;
}

void disturb_player_for(const monster& creature) {
    if (options.disturb_allies || !monster_sides_with_player(creature)) interrupt_activity(search_mode::stop);
}

void change_visibility(monster& creature, bool visible) {
    // Set before the redraw is asked for, so that the map shows the new state.
    creature.visible = visible;
    grid_redraw(creature.at());
    if (health_tracked_monster == index_of(creature)) request(REDRAW_HEALTH);
    request(WINDOW_VISIBLE_MONSTERS);
    if (visible) raise_lore_count(race_of(creature).lore_sights, long_lore_limit);
    if (options.disturb_move) disturb_player_for(creature);
}

}  // namespace

void refresh_monster_visibility(monster& creature, bool recompute_distance) {
    if (recompute_distance) {
        creature.distance = std::min(grid_distance(creature.at(), player_position()), monster_distance_limit);
    }
    // A distant monster that is already hidden needs no work. One that is still shown must go on,
    // or it would never be hidden again.
    if (creature.distance > max_sight && !creature.visible) return;

    const perception now = perceive(creature);
    if (now.seen != creature.visible) change_visibility(creature, now.seen);
    // An empty mind that telepathy missed teaches nothing unless another sense found the monster.
    if (now.seen) race_of(creature).lore_flags |= now.lessons;

    // Checked apart from `seen`: a monster known by telepathy that steps into the light changes
    // only this flag, and may still disturb the player.
    if (now.with_the_eyes != creature.move_flags.has(move_flag::in_view)) {
        creature.move_flags.set(move_flag::in_view, now.with_the_eyes);
        if (options.disturb_near) disturb_player_for(creature);
    }
}

void refresh_all_monster_visibility(bool recompute_distance) {
    for (monster& creature : live_monsters()) refresh_monster_visibility(creature, recompute_distance);
}

}  // namespace duskmoor
