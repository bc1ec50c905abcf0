/*
 * Builds a bare character on a tiny walled level and works out its derived values on request. The
 * constructor fills the hit point table once and `become` leaves it alone, so a test's changes to
 * the table last through a new character. After `equip` or a direct change to the player,
 * `recalculate` must run before the results are read.
 */
#include "support/character_fixture.h"

#include "base/terminal/saved_screen.h"
#include "player/hunger.h"
#include "player/spells_known.h"
#include "player/vitality.h"
#include "world/grid.h"

namespace duskmoor {

Character::Character() {
    level_height = level_width = 3;
    set_player_position({1, 1});
    for (position wall : neighbours(player_position())) cell_at(wall).feature = terrain::permanent_wall;
    for (int level = 1; level <= player_level_limit; ++level) level_hit_points[level - 1] = 10 * level;
    become(race_id::florentian, class_id::warrior, 1);
}

void Character::become(race_id race, class_id calling, int level, int stats, sign_id sign) {
    player = {};
    player.race = race;
    player.sign = sign;
    player.player_class = calling;
    player.level = player.max_level = level;
    player.exp_factor = 100;
    player.food = food_normal;
    player.stat_max.fill(stats);
    player.stat_cur.fill(stats);
    inventory.fill({});
    wipe_spells_known();
    recalculate();
}

object& Character::equip(slot place, kind_key kind, int weight) {
    // Empties the slot first, so that nothing of an earlier item, such as its flags, stays behind.
    object& item = inventory[place] = {};
    item.kind = 1;
    item.tval = kind.tval;
    item.sval = kind.sval;
    item.number = 1;
    item.wgt = weight;
    return item;
}

void Character::recalculate() {
    request(character_recalculation, UPDATE_LIGHT_RADIUS);
    const scoped_value<bool> no_map(screen_busy, true);
    perform_pending_updates();
}

}  // namespace duskmoor
