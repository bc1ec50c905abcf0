/*
 * Applies damage and healing to monsters, and follows it through to fear or death. Damage from
 * another monster passes through the shared hit point change, wakes the victim, and then either
 * tests its courage or announces, loots and removes it. Zero hit points still count as alive;
 * death needs a negative total.
 */
#include "monsters/wounds.h"

#include <algorithm>

#include "base/messages.h"
#include "base/random/chance.h"
#include "monsters/monster.h"
#include "monsters/monster_list.h"
#include "monsters/naming.h"
#include "player/monster_damage.h"
#include "player/pending_work.h"
#include "world/tracking.h"

namespace duskmoor {
namespace {

void announce_death(const monster& victim, std::string_view death_note) {
    sound_request(sound::kill);
    // A note from the caller is shown even for an unseen victim; without one, an unseen death
    // makes only the sound.
    if (death_note.empty()) {
        if (!victim.visible) return;
        death_note = race_is_destroyed_not_killed(race_of(victim)) ? " is destroyed." : " is killed.";
    }
    message_show_formatted("%^s%s", compose_monster_name(victim), death_note);
}

}  // namespace

bool race_is_destroyed_not_killed(const monster_race& race) {
    using enum race_flag;
    return race.has_any({DEMON, UNDEAD, DEVIL, STUPID, NONLIVING}) ||
           is_one_of(race.default_char, 'E', 'v', 'g');
}

bool update_fear_after_damage(monster& victim, int damage) {
    if (victim.fear > 0 && damage > 0) victim.fear = std::max(0, victim.fear - randint(damage));
    // A monster still afraid after the reduction is not frightened afresh.
    if (victim.fear > 0 || race_of(victim).has(race_flag::NO_FEAR)) return false;

    const int percent_left = victim.hp * 100 / victim.max_hp;
    const bool another_would_kill = damage >= victim.hp;
    // At 10 percent health or less, the less it has left the less often this roll succeeds: about
    // half the time at 5 percent.
    const bool panics =
        (percent_left <= 10 && random_below(10) < percent_left) || (another_would_kill && percent_chance(80));
    if (!panics) return false;

    // The worse the wound, the longer the fear: at 3 percent the base is 40. A monster above 7
    // percent that fears a second such blow gets 20.
    victim.fear = randint(10) + (another_would_kill && percent_left > 7 ? 20 : (11 - percent_left) * 5);
    return true;
}

void change_monster_hit_points(monster& creature, int amount) {
    creature.hp = std::min(creature.hp + amount, creature.max_hp);
    if (health_tracked_monster == index_of(creature)) request(REDRAW_HEALTH);
}

void monster_damages_monster(monster& victim, int damage, std::string_view death_note) {
    change_monster_hit_points(victim, -damage);
    victim.sleep = 0;
    const monster_race& race = race_of(victim);
    // Uniques and guardians are held at 1 hit point, so they go on to the fear test instead of
    // dying.
    if (victim.hp < 0 && (race.is_unique() || race.is_guardian())) victim.hp = 1;
    if (victim.hp >= 0) {
        update_fear_after_damage(victim, damage);
        return;
    }

    announce_death(victim, death_note);
    // Taken before the loot drops and tested afterwards, so that a monster already gone by then is
    // not removed again.
    const monster_handle corpse(victim);
    drop_monster_loot(victim);
    if (corpse) remove_monster(*corpse);
    request(WINDOW_VISIBLE_MONSTERS);
}

}  // namespace duskmoor
