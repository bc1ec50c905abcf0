#include "monsters/turn/movement.h"

#include "base/messages.h"
#include "base/options.h"
#include "base/random/chance.h"
#include "magic/projection/aimed.h"
#include "monsters/monster_list.h"
#include "monsters/placement.h"
#include "monsters/relocation.h"
#include "monsters/spells/spell_choice.h"
#include "monsters/turn/combat.h"
#include "monsters/turn/directions.h"
#include "monsters/turn/melee.h"
#include "monsters/turn/scavenging.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/view.h"

namespace duskmoor {
namespace {

using enum race_flag;

/// A monster breaks a rune when its level beats a roll of so many sides.
constexpr int glyph_strength = 550;
constexpr int explosive_rune_strength = 99;

/// Changes a door or a wall, and the view with it.
void reshape(position at, terrain feature) {
    grid_set_feature(at, feature);
    if (grid_in_view(at)) request(terrain_changed);
}

void erase_rune(position at) {
    cell_at(at).clear(grid_flag::remembered);
    grid_set_feature(at, terrain::floor);
}

bool is_any_shut_door(terrain what) { return is_closed_door(what) || what == terrain::secret_door; }

/// One monster's tries at the steps of one turn. Each obstacle has a routine that tells whether the
/// monster gets past; one that does not may still have cost it the turn.
class monster_move {
public:
    explicit monster_move(monster& mover) : mover_(mover), race_(race_of(mover)), origin_(mover.at()) {}

    /// Tries the steps until one takes the turn, and tells whether one did.
    bool try_steps(const direction_list& steps) {
        for (direction way : steps) {
            if (way == direction::none || turn_used_) break;
            if (way == random_step) way = random_element(compass_directions);
            const position to = step(origin_, way);
            if (passes_terrain(to) && passes_runes(to) && passes_player(to) && passes_monster(to)) enter(to);
        }
        if (mover_ && mover_->visible) race_.lore_flags |= shown_;
        return turn_used_;
    }

private:
    /// Whether the race has an ability, which it thereby shows.
    bool uses(race_flag ability) {
        if (race_.has(ability)) shown_.set(ability);
        return race_.has(ability);
    }

    bool passes_terrain(position to) {
        if (!fully_inside_level(to)) return false;
        const terrain ground = feature_at(to);
        if (grid_passable_for_race(to, mover_->race) || ground == terrain::bush) return true;
        if (to == player_position() || monster_at(to)) return true;
        if (ground > terrain::solid_granite) return false;

        if (uses(PASS_WALL)) return true;
        if (uses(KILL_WALL)) {
            if (one_in(20)) message_show("There is a grinding sound.");
            cell_at(to).clear(grid_flag::remembered);
            reshape(to, terrain::floor);
            return true;
        }
        return is_any_shut_door(ground) && passes_door(to);
    }

    bool forces(terrain door) const { return random_below(mover_->hp / 10) > door_strength(door); }

    /// Only a monster that bashes a door gets through it in the same turn.
    bool passes_door(position to) {
        turn_used_ = true;
        const terrain door = feature_at(to);
        if (race_.has(OPEN_DOOR) && is_one_of(door, terrain::closed_door, terrain::secret_door)) {
            shown_.set(OPEN_DOOR);
            reshape(to, terrain::open_door);
            return false;
        }
        if (race_.has(OPEN_DOOR) && is_locked_door(door) && forces(door)) {
            grid_set_feature(to, terrain::closed_door);
            return false;
        }
        if (!race_.has(BASH_DOOR) || !forces(door)) return false;

        message_show("You hear a door burst open!");
        if (options.disturb_minor) interrupt_activity();
        shown_.set(BASH_DOOR);
        reshape(to, percent_chance(50) ? terrain::broken_door : terrain::open_door);
        return true;
    }

    bool passes_runes(position to) {
        if (race_.has(NEVER_BLOW)) return true;
        if (feature_at(to) == terrain::glyph_of_warding) return breaks_glyph(to);
        return feature_at(to) != terrain::explosive_rune || breaks_explosive_rune(to);
    }

    bool breaks_glyph(position to) const {
        if (randint(glyph_strength) >= race_.level) return false;
        if (cell_at(to).has(grid_flag::remembered)) message_show("The rune of protection is broken!");
        erase_rune(to);
        return true;
    }

    bool breaks_explosive_rune(position to) {
        if (randint(explosive_rune_strength) >= race_.level) return false;
        const bool known = cell_at(to).has(grid_flag::remembered);
        erase_rune(to);
        if (!known) return true;
        if (to != player_position()) {
            message_show("An explosive rune was disarmed.");
            return true;
        }

        message_show("The rune explodes!");
        aim_ball(effect_type::mana, direction::none, (dice{7, 7}.roll() + player.level / 2) * 2, 2);
        turn_used_ = !mover_ || mover_->at() != origin_;
        return !turn_used_;
    }

    bool passes_player(position to) {
        if (to != player_position()) return true;
        if (!race_.has(NEVER_BLOW)) {
            monster_blow_on_player(*mover_);
            turn_used_ = true;
        }
        return false;
    }

    /// True for an empty grid, and for one whose monster has been swallowed or can be pushed aside.
    bool passes_monster(position to) {
        // No monster sets foot on the Pattern, or fights for a place on it.
        if (is_pattern(feature_at(to))) return false;
        monster* const other = monster_at(to);
        if (!other) return true;

        const bool enemies = monsters_are_enemies(*mover_, *other);
        const bool overpowers = race_.experience > race_of(*other).experience && grid_is_open(to);
        if (enemies && overpowers && uses(KILL_BODY)) {
            request(WINDOW_VISIBLE_MONSTERS);
            remove_monster_at_grid(to);
            return true;
        }
        if (!enemies && mover_->confusion == 0) return overpowers && grid_is_open(origin_) && uses(MOVE_BODY);
        if (other->hp >= 0) turn_used_ = monster_blows_on_monster(*mover_, *other);
        return false;
    }

    void enter(position to) {
        if (race_.has(NEVER_MOVE)) return;
        turn_used_ = true;
        monster& mover = *mover_;
        if (monster* const pushed = monster_at(to)) {
            pushed->sleep = 0;
            swap_monsters(mover, *pushed);
        } else {
            move_monster_to(mover, to);
        }
        if (disturbs_player(mover)) interrupt_activity();
        shown_ |= scavenge_grid(mover);
    }

    static bool disturbs_player(const monster& mover) {
        const bool noticed =
            options.disturb_move || (options.disturb_near && mover.move_flags.has(move_flag::in_view));
        return mover.visible && noticed && (options.disturb_allies || !monster_sides_with_player(mover));
    }

    monster_handle mover_;
    monster_race& race_;
    position origin_;
    race_flags shown_;
    bool turn_used_ = false;
};

}  // namespace

void move_monster(monster& mover) {
    const std::optional<direction_list> steps = plan_monster_steps(mover);
    if (!steps || monster_move(mover).try_steps(*steps)) return;

    // It is stuck, and makes the best of that.
    if (mover.fear > 0) {
        mover.fear = 0;
        announce_if_visible(mover, "%^s turns to fight!");
    } else if (!options.stupid_monsters && !monster_sides_with_player(mover)) {
        monster_casts_at_player(mover);
    }
}

}  // namespace duskmoor
