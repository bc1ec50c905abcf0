/*
 * Reshapes the cave by earthquake, by destruction or by beams that melt stone. The quake and the
 * destruction both begin by clearing the marks of a disc of grids, work on the returned list, and
 * end by requesting new view, light, flow and map. A quake picks some of the grids to shake, moves
 * or hurts whoever stands on them, and only then swaps rock and floor.
 */
#include "magic/effects/upheaval.h"

#include <algorithm>
#include <vector>

#include "base/messages.h"
#include "magic/player_damage.h"
#include "magic/projection/aimed.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/placement.h"
#include "monsters/relocation.h"
#include "objects/object_list.h"
#include "player/panel.h"
#include "player/timed_effects.h"
#include "world/debris.h"
#include "world/geometry.h"
#include "world/grid.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

// Quakes alone are held to this radius; destruction uses the radius it is given.
constexpr int widest_quake = 12;
constexpr std::string_view quake_killer = "an earthquake";

// The updates that both kinds of upheaval need. Features are written straight into the cells, so
// nothing is refreshed until these are requested.
constexpr work_set ground_reshaped{UPDATE_FORGET_VIEW, UPDATE_FORGET_LIGHT, UPDATE_VIEW,    UPDATE_LIGHT,
                                   UPDATE_FLOW,        REDRAW_MAP,          WINDOW_OVERHEAD};

constexpr std::string_view quake_warnings[] = {
    "The cave ceiling collapses!",
    "The cave floor twists in an unnatural way!",
    "The cave quakes!  You are pummeled with debris!",
};

/// Turns a disc into dark, unknown cave, and returns its grids.
std::vector<position> unsettle_area(position centre, int radius) {
    std::vector<position> disc;
    // The square around the centre is clipped to the interior of the level, so the outer border is
    // not touched; the distance test then rounds it to a disc.
    for (const position at : grids_in(rectangle::around(centre, radius).clipped_to(level_interior()))) {
        if (grid_distance(centre, at) > radius) continue;
        cell_at(at).clear(grid_flag::remembered, grid_flag::glowing, grid_flag::vault, grid_flag::room);
        disc.push_back(at);
    }
    return disc;
}

/// The grids on which a quake brings the roof down or tears the rock open.
using shaken_grids = std::vector<position>;

/// A random neighbour of `at` that is not shaken and passes a test.
template <typename Test>
std::optional<position> find_refuge(position at, const shaken_grids& shaken, Test admits) {
    std::optional<position> refuge;
    int found = 0;
    for (const direction way : keypad_directions) {
        const position grid = step(at, way);
        // Picks evenly among the candidates in one pass: the first is taken, the second replaces
        // it with chance 1/2, the third with 1/3, so each of three ends with 1/3. The counter must
        // come last in the condition, or unfit grids would be counted too.
        if (admits(grid) && std::ranges::find(shaken, grid) == shaken.end() && one_in(++found)) refuge = grid;
    }
    return refuge;
}

void shake_player(shaken_grids& shaken) {
    const position origin = player_position();
    const std::optional<position> refuge = find_refuge(origin, shaken, grid_is_empty);
    message_show(random_element(quake_warnings));
    if (!refuge) {
        message_show("You are severely crushed!");
        // With nowhere to go the player stays, so his grid is taken off the list and no rock falls
        // on it later.
        std::erase(shaken, origin);
        return damage_player(300, quake_killer);
    }

    // One roll in three dodges; the other two differ in message only and cost 10 to 40 hit points
    // and a stun.
    const int luck = random_below(3);
    int damage = 0;
    if (luck == 0) {
        message_show("You nimbly dodge the blast!");
    } else {
        message_show(luck == 1 ? "You are bashed by rubble!"
                               : "You are crushed between the floor and ceiling!");
        damage = dice{10, 4}.roll();
        extend_timed(timed::stunned, randint(50));
    }
    set_player_position(*refuge);
    grid_redraw(origin);
    grid_redraw(*refuge);
    keep_player_on_panel();
    // Damage comes last, once the player stands on the new grid and the panel follows him.
    if (damage > 0) damage_player(damage, quake_killer);
}

void shake_monster(monster& victim, const shaken_grids& shaken) {
    const monster_race& race = race_of(victim);
    // Monsters that pass through or destroy walls are at home in rock and are left alone.
    if (race.has_any({race_flag::PASS_WALL, race_flag::KILL_WALL})) return;

    const auto admits = [&](position at) {
        // A race that does not move finds no refuge, and so takes the heavy blow below.
        return !race.has(race_flag::NEVER_MOVE) && grid_free_for_race(at, victim.race) && !grid_is_warded(at);
    };
    const std::optional<position> refuge = find_refuge(victim.at(), shaken, admits);
    const std::string name = compose_monster_name(victim);
    message_show_formatted("%^s wails out in pain!", name);
    victim.sleep = 0;
    // With a refuge the blow costs 4 to 32 hit points, without one 200. Zero hit points still
    // count as alive.
    victim.hp -= refuge ? dice{4, 8}.roll() : 200;
    if (victim.hp < 0) {
        message_show_formatted("%^s is embedded in the rock!", name);
        remove_monster(victim);
    } else if (refuge) {
        move_monster_to(victim, *refuge);
    }
}

}  // namespace

void shake_cave_at(position centre, int radius) {
    shaken_grids shaken;
    for (const position at : unsettle_area(centre, std::min(radius, widest_quake))) {
        // Each grid but the centre has a 15 percent chance to shake.
        if (at != centre && percent_chance(15)) shaken.push_back(at);
    }

    // The player moves first, then the monsters, and the terrain changes last. Refuges are thus
    // judged by the old cave, and since a refuge is not a shaken grid, nobody who escaped is
    // buried.
    if (std::ranges::find(shaken, player_position()) != shaken.end()) shake_player(shaken);
    for (const position at : shaken) {
        if (monster* const victim = monster_at(at)) shake_monster(*victim, shaken);
    }
    for (const position at : shaken) {
        if (!grid_is_alterable(at)) continue;
        delete_objects_at_grid(at);
        // Open ground gets fallen rock and closed ground becomes floor, which is how the quake
        // shuffles the cave.
        cell_at(at).feature = grid_is_open(at) ? random_fallen_rock() : terrain::floor;
    }
    request(ground_reshaped, UPDATE_MONSTER_DISTANCES, REDRAW_HEALTH);
}

void wreck_area_at(position centre, int radius) {
    bool player_inside = false;
    for (const position at : unsettle_area(centre, radius)) {
        player_inside |= at == player_position();
        // The centre and the player's grid keep their contents and shape, though they have lost
        // their marks with the rest of the disc.
        if (at == player_position() || at == centre) continue;
        // Monsters go before the test below, so they vanish even from grids that cannot be
        // altered.
        remove_monster_at_grid(at);
        if (!grid_is_alterable(at)) continue;
        delete_objects_at_grid(at);
        cell_at(at).feature = random_debris();
    }
    if (player_inside) {
        message_show("There is a searing blast of light!");
        // Either resistance is enough to prevent the blindness.
        if (!player.has(object_flag::RES_BLIND) && !player.has(object_flag::RES_LITE))
            extend_timed(timed::blind, 10 + randint(10));
    }
    request(ground_reshaped, UPDATE_MONSTERS);
}

void tunnel_or_quake() {
    // The single beam grows rarer with level: 69 in 81 at level 1, 69 in 130 at level 50. Of the
    // remaining cases 70 percent bring a small quake and 30 percent a beam in each direction.
    if (random_below(player.level + 80) < 69) {
        aim_stone_to_mud_beam(random_element(keypad_directions));
    } else if (percent_chance(70)) {
        shake_cave_at(player_position(), 1);
    } else {
        for (const direction way : keypad_directions) aim_stone_to_mud_beam(way);
    }
}

}  // namespace duskmoor
