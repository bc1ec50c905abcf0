#include "monsters/wounds.h"

#include <algorithm>

#include "base/random/chance.h"
#include "monsters/monster.h"

namespace duskmoor {

bool race_is_destroyed_not_killed(const monster_race& race) {
    using enum race_flag;
    return race.has_any({DEMON, UNDEAD, DEVIL, STUPID, NONLIVING}) ||
           is_one_of(race.default_char, 'E', 'v', 'g');
}

bool update_fear_after_damage(monster& victim, int damage) {
    if (victim.fear > 0 && damage > 0) victim.fear = std::max(0, victim.fear - randint(damage));
    if (victim.fear > 0 || race_of(victim).has(race_flag::NO_FEAR)) return false;

    const int percent_left = victim.hp * 100 / victim.max_hp;
    const bool another_would_kill = damage >= victim.hp;
    const bool panics =
        (percent_left <= 10 && random_below(10) < percent_left) || (another_would_kill && percent_chance(80));
    if (!panics) return false;

    victim.fear = randint(10) + (another_would_kill && percent_left > 7 ? 20 : (11 - percent_left) * 5);
    return true;
}

}  // namespace duskmoor
