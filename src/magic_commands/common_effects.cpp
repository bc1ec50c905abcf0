/*
 * Carries out the effects that need more than a template: most hand a fixed or level-based
 * strength to the projection and world code, while the whirlwind and the jump have rules of their
 * own. Effects centred on the player read his position when they run, so their order against a
 * teleport matters.
 */
#include "magic_commands/common_effects.h"

#include "base/messages.h"
#include "commands/melee.h"
#include "magic/effects/monster_effects.h"
#include "monsters/monster_list.h"
#include "player/corruptions.h"
#include "player/targeting.h"
#include "player/vitality.h"
#include "world/geometry.h"
#include "world/level_change.h"

namespace duskmoor {
namespace {

// The reach is two grids more than the player's level, 22 at level 20.
bool can_jump_to(position goal) {
    return fully_inside_level(goal) && grid_is_empty(goal) && feature_at(goal) != terrain::water &&
           !cell_at(goal).has(grid_flag::vault) && grid_distance(player_position(), goal) <= player.level + 2;
}

}  // namespace

void be_reborn() {
    roll_level_hit_points();
    cure_all_corruptions();
}

void word_of_destruction() { wreck_area_at(player_position(), 15); }

void word_of_recall() { toggle_recall(); }

void genocide() { purge_monster_symbol(genocide_strain::hurts); }

void mass_genocide() { purge_nearby_monsters(genocide_strain::hurts); }

bool teleport_other(direction way) { return aim_beam(effect_type::teleport_away, way, player.level); }

void shard_ball(direction way) { aim_ball(effect_type::shard_ball, way, player.level + 120, 2); }

void confound_and_blink() {
    // The ball must go first: without a target it bursts around the player, and after the blink
    // that would be somewhere else.
    ball_at_target<effect_type::confusion, 200, 5>();
    teleport_player_by_distance(10);
}

void whirlwind_attack() {
    for (const direction way : keypad_directions) {
        const position at = step(player_position(), way);
        const monster* const victim = monster_at(at);
        // An unseen monster is struck only where the grid is open, so one inside a wall is passed
        // over.
        if (victim && (victim->visible || grid_is_open(at))) attack_monster_at(at);
    }
}

effect_result jump_to_chosen_grid(const jump_manner& manner) {
    message_show(manner.opening);
    const std::optional<position> goal = pick_map_location();
    if (!goal) return effect_result::cancelled;

    // Energy is touched only once a grid is chosen. At level 30 a jump takes 30, and a mishap 100
    // more. A forbidden grid isn't refused but counts as a mishap, which also strikes one good
    // jump in 450 at that level.
    player.energy += player.level - 60;
    if (can_jump_to(*goal) && !one_in(player.level * player.level / 2)) {
        teleport_player_near_grid(*goal);
    } else {
        message_show(manner.mishap);
        player.energy -= 100;
        teleport_player_by_distance(manner.stray_distance);
    }
    return effect_result::noticed;
}

}  // namespace duskmoor
