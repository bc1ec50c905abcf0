/*
 * Moves the player and monsters about a level, sends the player to another one, and picks the new
 * race for a polymorph. A jump by the player first checks that he is not anchored, then finds a
 * landing, moves him with `whisk_player_to` and ends with `show_player_arrival`. Anything that
 * must happen between leaving and the redraw, such as monsters following or changing places, goes
 * between those two calls. Level changes are only recorded here, in the depth and the
 * `leaving_level` flag.
 */
#include "magic/teleport.h"

#include <optional>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/projection/aimed.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/race_choice.h"
#include "monsters/relocation.h"
#include "player/panel.h"
#include "player/pending_work.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/landing.h"
#include "world/level.h"
#include "world/level_change.h"
#include "world/map_display.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

constexpr int teleport_passes = 499;
constexpr int polymorph_tries = 1000;

bool has_bare_floor(const rectangle& area) {
    for (const position at : grids_in(area)) {
        if (grid_is_bare_floor(at)) return true;
    }
    return false;
}

/// Looks for bare floor in ever larger squares around `goal`.
std::optional<position> find_landing_near(position goal) {
    for (int spread = 0; spread < max_level_width; ++spread) {
        const rectangle area = rectangle::around(goal, spread).clipped_to(level_interior());
        // Random draws make sense only where there is something to hit, so squares without bare
        // floor are passed over at once.
        if (!has_bare_floor(area)) continue;
        // This is one draw more than an unclipped square has grids: 10 draws for the 9 grids at
        // spread 1. The draws can still all miss, and then the next larger square is tried.
        for (int attempt = 0; attempt < 4 * spread * (spread + 1) + 2; ++attempt) {
            const int y = random_between(area.top, area.bottom);
            const int x = random_between(area.left, area.right);
            if (grid_is_bare_floor({y, x})) return position{y, x};
        }
    }
    return std::nullopt;
}

void teleport_monster_around(monster& traveller, position centre, int distance) {
    const auto suits = [&](position at) {
        return grid_free_for_race(at, traveller.race) && !grid_is_warded(at);
    };
    const std::optional<position> landing = find_landing(centre, distance, teleport_passes, suits);
    // Without a landing the monster stays where it is, and no sound is played.
    if (!landing) return;
    sound_request(sound::teleport_monster);
    move_monster_to(traveller, *landing);
}

bool player_is_anchored() {
    if (!player.has(object_flag::NO_TELE)) return false;
    message_show("A mysterious force prevents you from teleporting!");
    return true;
}

void whisk_player_to(position landing) {
    // The old grid must be noted before the move and redrawn after it, so that it no longer shows
    // the player. His new grid is left to `show_player_arrival`.
    const position origin = player_position();
    sound_request(sound::teleport);
    set_player_position(landing);
    grid_redraw(origin);
}

void show_player_arrival() {
    grid_redraw(player_position());
    keep_player_on_panel();
    request(UPDATE_VIEW, UPDATE_LIGHT, UPDATE_FLOW, UPDATE_MONSTER_DISTANCES, WINDOW_OVERHEAD);
    run_pending_work();
}

void draw_followers_from(position origin) {
    for (int x = origin.x - 1; x <= origin.x + 1; ++x) {
        for (int y = origin.y - 1; y <= origin.y + 1; ++y) {
            // Whoever stands on the origin has followed already.
            monster* const neighbour = monster_at({y, x});
            // Sleeping monsters stay behind. Of the others, only races that can teleport and do
            // not resist it get a chance to follow.
            if (!neighbour || neighbour->at() == origin || neighbour->sleep > 0) continue;
            const monster_race& race = race_of(*neighbour);
            if (race.has(monster_spell::TPORT) && !race.has(race_flag::RES_TELE))
                monster_follows_teleport(*neighbour);
        }
    }
}

void fall_through_level(std::string_view message, int depths) {
    message_show(message);
    // The autosave runs while `current_depth` is still that of the old level.
    autosave_on_level_change();
    current_depth += depths;
    leaving_level = true;
    sound_request(sound::teleport_level);
}

/// How far a polymorph may stray from the race's level, one way.
int polymorph_reach() {
    const int reach = randint(20);
    // The result lies between 1 and 21, with small values favoured: a `reach` of 20 divided by 1
    // gives 21, but divided by 5 it gives 5.
    return 1 + reach / randint(9);
}

}  // namespace

void teleport_player_by_distance(int distance) {
    if (player_is_anchored()) return;
    const position origin = player_position();
    // Vault grids are ruled out, so a random jump cannot land the player inside one.
    const auto suits = [](position at) {
        return grid_is_bare_floor(at) && !cell_at(at).has(grid_flag::vault);
    };
    const std::optional<position> landing = find_landing(origin, distance, teleport_passes, suits);
    if (!landing) return;
    whisk_player_to(*landing);
    // Must come after the move, because followers land around the player's new position.
    draw_followers_from(origin);
    show_player_arrival();
}

void teleport_player_near_grid(position goal) {
    if (player_is_anchored()) return;
    const std::optional<position> landing = find_landing_near(goal);
    if (!landing) return;
    whisk_player_to(*landing);
    show_player_arrival();
}

void teleport_to_adjacent_level() {
    if (player_is_anchored()) return;
    // Noted before `fall_through_level` changes the depth, since the answer is needed again after
    // the rise.
    const bool way_down_barred = way_down_is_barred();
    // From town the way is always down. Elsewhere a barred way down forces a rise, and otherwise
    // the odds are even.
    if (in_town() || (!way_down_barred && !percent_chance(50)))
        return fall_through_level("You sink through the floor.", 1);
    fall_through_level("You rise up through the ceiling.", -1);
    if (!way_down_barred) arrival_mode = arrival::random_spot;
}

void teleport_monster_by_distance(monster& traveller, int distance) {
    if (traveller.is_alive()) teleport_monster_around(traveller, traveller.at(), distance);
}

void monster_follows_teleport(monster& follower) {
    // The race's level is its chance in percent: a level 30 monster follows three times in ten, to
    // within a distance of 2.
    if (follower.is_alive() && percent_chance(race_of(follower).level))
        teleport_monster_around(follower, player_position(), 2);
}

void swap_places_with_monster(direction way) {
    // Without an aimed target, the neighbouring grid in that direction is meant.
    const position there = aimed_target(way).value_or(step(player_position(), way));
    monster* const partner = monster_at(there);
    if (!partner) return message_show("You can't trade places with that!");
    if (race_of(*partner).has(race_flag::RES_TELE)) return message_show("Your teleportation is blocked!");

    const position here = player_position();
    // The player goes first, which frees his old grid for the monster. Both grids were noted
    // beforehand, as neither can be read back once the moves begin.
    whisk_player_to(there);
    move_monster_to(*partner, here);
    show_player_arrival();
}

void request_new_level() {
    message_show("The world changes!");
    autosave_on_level_change();
    // The depth is left as it is, so this asks for another level at the same depth.
    leaving_level = true;
    arrival_mode = arrival::random_spot;
}

race_index choose_polymorph_race(race_index original) {
    const monster_race& race = monster_race_table[original];
    if (race.is_unique() || race.is_guardian()) return original;

    // The two limits use separate rolls, so the range may reach further on one side than on the
    // other.
    const int lowest = race.level - polymorph_reach();
    const int highest = race.level + polymorph_reach();
    int level = race.level;
    for (int attempt = 0; attempt < polymorph_tries; ++attempt) {
        // Each draw starts from the level of the race drawn before. For a level 20 race at depth
        // 10 the first asks for level 20; if that gives a race of level 30, the next asks for 25.
        const race_index drawn = choose_race_for_level((level + current_depth) / 2 + 5);
        // A draw of 0 means that no race was found, and the original is kept, just as when all
        // tries fail.
        if (drawn == 0) break;
        level = monster_race_table[drawn].level;
        if (!monster_race_table[drawn].is_unique() && level >= lowest && level <= highest) return drawn;
    }
    return original;
}

}  // namespace duskmoor
