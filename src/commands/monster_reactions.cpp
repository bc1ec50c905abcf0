/*
 * These are the shared after-effects of an attack: attention, lore, anger, flight, lasting
 * afflictions, and auras that hurt the attacker. Most of what the player learns or reads here
 * depends on `visible`, while the effects themselves do not.
 */
#include "commands/monster_reactions.h"

#include <algorithm>

#include "base/messages.h"
#include "base/random/chance.h"
#include "magic/player_damage.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/pending_work.h"
#include "player/player.h"
#include "world/game_state.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

// The ceiling for the counters that `prolong_affliction` raises.
constexpr int affliction_limit = 255;

struct aura_row {
    race_flag aura;
    object_flag immunity;
    timed brief_resistance;
    object_flag resistance;
    std::string_view message;
};

// The rows are tried in order, so a monster with both auras burns first and shocks second.
constexpr aura_row auras[] = {
    {race_flag::AURA_FIRE, object_flag::IM_FIRE, timed::resist_fire, object_flag::RES_FIRE,
     "You are suddenly very hot!"},
    {race_flag::AURA_ELEC, object_flag::IM_ELEC, timed::resist_elec, object_flag::RES_ELEC,
     "You get zapped!"},
};

// Rounds up, so damage above 0 never shrinks to nothing: 7 becomes 3, and 1 stays 1.
int resisted(int damage) { return (damage + 2) / 3; }

}  // namespace

void focus_on_monster(const monster& creature) {
    if (!creature.visible) return;
    set_recall_race(creature.race);
    set_health_monster(index_of(creature));
}

bool monster_reveals(const monster& creature, race_flag trait) {
    monster_race& race = race_of(creature);
    if (!race.has(trait)) return false;
    // Only the lore depends on sight. The answer is true for an unseen monster as well, so callers
    // can act on the trait.
    if (creature.visible) race.lore_flags.set(trait);
    return true;
}

void anger_monster(monster& creature, std::string_view name) {
    // Hostile monsters pass without a message, so callers need not test first.
    if (!monster_is_ally_or_neutral(creature)) return;
    message_show_formatted("%s gets angry!", name);
    turn_monster_hostile(creature);
}

void report_monster_flight(const monster& creature) {
    if (!creature.visible) return;
    sound_request(sound::flee);
    message_show_formatted("%^s flees in terror!", compose_monster_name(creature));
}

void prolong_affliction(int& counter, int turns) { counter = std::min(counter + turns, affliction_limit); }

void monster_aura_strikes_back(const monster& creature) {
    monster_race& race = race_of(creature);
    for (const aura_row& row : auras) {
        // Death is tested for every row, since the first aura may kill the player before the
        // second is reached.
        if (!race.has(row.aura) || player.has(row.immunity) || player_is_dead) continue;

        // A monster of level 40 rolls 2 dice of 3 sides: 40 / 26 + 1 and 40 / 17 + 1.
        int damage = dice{race.level / 26 + 1, race.level / 17 + 1}.roll();
        message_show(row.message);
        if (player.is(row.brief_resistance)) damage = resisted(damage);
        // The two resistances add up: 20 falls to 7, then to 3.
        if (player.has(row.resistance)) damage = resisted(damage);
        damage_player(damage, compose_monster_name(creature, name_as_killer));
        race.lore_flags.set(row.aura);
        run_pending_work();
    }
}

}  // namespace duskmoor
