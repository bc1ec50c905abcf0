/*
 * Lights or darkens the room that holds a grid, and surrounds the player with bursts of light or
 * darkness. The room is first collected as a list of grids, then a weak light or darkness
 * projection is applied to each grid in it; light may also wake the monsters lying there. The
 * burst functions cast a projection centred on the player before they treat his whole room. A
 * starting grid that belongs to no room gives an empty list, so then only the burst has an effect.
 */
#include "magic/effects/lighting.h"

#include <vector>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/projection/stages.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/player.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

// Once the list is this long, further room grids are turned away, which bounds the work in a huge
// room.
constexpr std::size_t largest_lit_room = 1536;

/// The grids of the room around `start`, its walls included.
std::vector<position> room_around(position start) {
    constexpr position spread_order[] = {{1, 0}, {-1, 0},  {0, 1},  {0, -1},
                                         {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};
    std::vector<position> room;
    // Takes a grid once only: the was_listed mark on the cell answers the duplicate test without a
    // search through the list.
    const auto queue_room_grid = [&room](position at) {
        if (!inside_level(at) || room.size() == largest_lit_room) return;
        grid_cell& cell = cell_at(at);
        if (!cell.has(grid_flag::room) || cell.has(grid_flag::was_listed)) return;
        cell.set(grid_flag::was_listed);
        room.push_back(at);
    };

    queue_room_grid(start);
    // The list is its own work queue and grows while it is walked, so the loop goes by index;
    // push_back could invalidate iterators.
    for (std::size_t next = 0; next < room.size(); ++next) {
        // Closed grids are listed but not spread from, which keeps the fill from leaking through
        // the walls.
        if (!grid_is_open(room[next])) continue;
        for (const position offset : spread_order) queue_room_grid(room[next] + offset);
    }
    // The marks live in the level itself. Any left behind would make the next fill skip these
    // grids.
    for (const position at : room) cell_at(at).clear(grid_flag::was_listed);
    return room;
}

int chance_to_wake_in_light(const monster_race& race) {
    if (race.has(race_flag::SMART)) return 100;
    return race.has(race_flag::STUPID) ? 10 : 25;
}

void startle(monster& sleeper) {
    // A monster already awake returns before the roll, so it gets no second waking message.
    if (sleeper.sleep == 0 || !percent_chance(chance_to_wake_in_light(race_of(sleeper)))) return;
    sleeper.sleep = 0;
    if (sleeper.visible) message_show_formatted("%^s wakes up.", compose_monster_name(sleeper));
}

void surround_player(std::string_view message, effect_type type, int damage, int radius) {
    // Blindness suppresses only the message; the burst is cast all the same.
    if (!player.is(timed::blind)) message_show(message);
    cast_projection({.target = player_position(),
                     .type = type,
                     .damage = damage,
                     .radius = radius,
                     .flags = {projection_flag::grids, projection_flag::monsters}});
}

}  // namespace

void brighten_room_at(position at) {
    for (const position grid : room_around(at)) {
        apply_projection_to_grid(effect_type::weak_light, grid);
        if (monster* const sleeper = monster_at(grid)) startle(*sleeper);
    }
}

void darken_room_at(position at) {
    for (const position grid : room_around(at)) apply_projection_to_grid(effect_type::weak_darkness, grid);
}

bool light_surroundings(int damage, int radius) {
    surround_player("You are surrounded by a white light.", effect_type::weak_light, damage, radius);
    brighten_room_at(player_position());
    return true;
}

bool darken_surroundings(int damage, int radius) {
    surround_player("Darkness surrounds you.", effect_type::weak_darkness, damage, radius);
    darken_room_at(player_position());
    return true;
}

bool goddess_glow_surroundings(int damage, int radius) {
    surround_player("You are surrounded by Hecate's glow.", effect_type::goddess_glow, damage, radius);
    brighten_room_at(player_position());
    return true;
}

// At level 25 this rolls two dice of 12 sides for damage and uses radius 3.
bool light_by_level() { return light_surroundings(dice{2, player.level / 2}.roll(), player.level / 10 + 1); }

}  // namespace duskmoor
