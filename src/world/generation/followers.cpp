/*
 * Moves each monster on the player's side onto the new level, which must already hold the player,
 * since the search for a spot starts from the player's grid. A companion without a spot is
 * announced and then removed.
 */
#include "world/generation/followers.h"

#include <cstdint>
#include <optional>

#include "base/messages.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/placement.h"
#include "monsters/visibility.h"
#include "world/grid.h"
#include "world/landing.h"

namespace duskmoor {
namespace {

constexpr int follower_distance = 2;
constexpr int search_passes = 4999;

std::optional<position> find_follower_spot(race_index race) {
    // A warded grid is refused even when it is free for the race.
    const auto suits = [race](position at) { return grid_free_for_race(at, race) && !grid_is_warded(at); };
    return find_landing(player_position(), follower_distance, search_passes, suits);
}

void put_follower_near_player(monster& follower) {
    if (const std::optional<position> spot = find_follower_spot(follower.race)) {
        follower.set_position(*spot);
        // The monster's position and the grid's monster index must agree, so both are set before
        // visibility is refreshed.
        cell_at(*spot).monster = static_cast<std::int16_t>(index_of(follower));
        refresh_monster_visibility(follower, true);
        return;
    }
    // The name is composed while the monster still exists.
    message_show_formatted("You get seperated from %s.", compose_monster_name(follower, name_mode::as_seen));
    // Its grid of the old level may be somebody else's now; nobody stands in the corner.
    follower.set_position({0, 0});
    remove_monster(follower, false);
}

}  // namespace

void put_followers_near_player() {
    for (monster& creature : live_monsters()) {
        if (monster_sides_with_player(creature)) put_follower_near_player(creature);
    }
}

}  // namespace duskmoor
