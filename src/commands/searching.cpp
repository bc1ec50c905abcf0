/*
 * Rolls the player's search skill against nearby grids and turns what is hidden there into plain
 * terrain or a known chest. A step or pause enters through `search_in_passing`, which may run
 * `search_surroundings`; that hands each grid that passes its own roll to `search_grid`.
 */
#include "commands/searching.h"

#include "base/messages.h"
#include "base/random/chance.h"
#include "commands/chests.h"
#include "commands/handicaps.h"
#include "objects/knowledge.h"
#include "objects/naming.h"
#include "objects/object_list.h"
#include "player/experience.h"
#include "player/player.h"
#include "world/activity.h"
#include "world/grid.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

/// With this much perception the player searches at every step.
constexpr int perfect_perception = 50;

void search_grid(position grid) {
    if (feature_at(grid) == terrain::hidden_trap) {
        reveal_trap_type(grid);
        message_show("You have found a trap.");
        interrupt_activity();
    } else if (feature_at(grid) == terrain::secret_door) {
        message_show("You have found a secret door.");
        set_closed_door_at(grid);
        add_experience(1);
        interrupt_activity();
    }

    // One successful roll covers the objects as well as the terrain. Chests already known are
    // passed over, so they do not interrupt the player again.
    for (object& item : objects_at(grid)) {
        if (!is_trapped_chest(item) || item.is_known()) continue;
        message_show_formatted("You have discovered a trap on %s ", build_object_name(item));
        mark_object_identified(item, auto_destroy::check);
        interrupt_activity();
    }
}

}  // namespace

void search_surroundings() {
    const int chance = hampered_skill(player.skill_search);
    for (const position grid : grids_in(rectangle::around(player_position(), 1))) {
        if (percent_chance(chance)) search_grid(grid);
    }
}

void search_in_passing() {
    // Perception 30 gives one chance in 20. Search mode adds its own search below, so one step can
    // bring two.
    if (one_in(perfect_perception - player.skill_perception)) search_surroundings();
    if (player.searching) search_surroundings();
}

}  // namespace duskmoor
