#include "world/generation/followers.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/messages.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "monsters/placement.h"
#include "monsters/visibility.h"
#include "world/generation/carving.h"
#include "world/geometry.h"

namespace duskmoor {
namespace {

constexpr int max_search_passes = 4999;
constexpr int candidates_per_pass = 500;
constexpr int max_search_radius = 200;

std::optional<position> find_follower_spot(race_index race) {
    const position centre = player_position();
    int radius = 2;
    int least_distance = 1;
    for (int pass = 0; pass < max_search_passes; ++pass) {
        for (int candidates = 0; candidates < candidates_per_pass;) {
            const position at = random_grid_in(rectangle::around(centre, radius));
            const int distance = grid_distance(centre, at);
            if (distance < least_distance || distance > radius) continue;
            if (grid_free_for_race(at, race) && !grid_is_warded(at)) return at;
            ++candidates;
        }
        least_distance = 0;
        radius = std::min(2 * radius, max_search_radius);
    }
    return std::nullopt;
}

void put_follower_near_player(monster& follower) {
    if (const std::optional<position> spot = find_follower_spot(follower.race)) {
        follower.set_position(*spot);
        cell_at(*spot).monster = static_cast<std::int16_t>(index_of(follower));
        refresh_monster_visibility(follower, true);
        return;
    }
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
