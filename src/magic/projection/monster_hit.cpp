/*
 * Holds the arithmetic that the effect rules share: damage scaling, two saving throws, the slowing
 * of a monster, and light that harms only light-sensitive races.
 */
#include "magic/projection/monster_hit.h"

#include <algorithm>

#include "base/random/chance.h"

namespace duskmoor {
namespace {

// The limit is tested before the step, so a speed of 61 still drops to 51.
constexpr int slowest_slowed_speed = 61;

}  // namespace

void monster_hit::scale(damage_change change, std::string_view remark) {
    const int divisor = change.divisor == damage_change::rolled ? random_between(7, 12) : change.divisor;
    // Multiplying before dividing keeps precision: 10 at 3/7 gives 4.
    damage = damage * change.times / divisor;
    note = remark;
}

// A power of 60 pits 10 + randint(50) against the level; saves_easily leaves out the 10.
bool monster_hit::saves(int power) const { return 10 + randint(std::max(1, power - 10)) < race->level; }

bool monster_hit::saves_easily(int power) const { return power <= 10 || randint(power - 10) < race->level; }

bool slow_down(monster_hit& hit) {
    if (hit.target->speed < slowest_slowed_speed) return false;
    hit.target->speed -= 10;
    hit.note = " starts moving slower.";
    return true;
}

void wither_in_light(monster_hit& hit) {
    if (hit.apply_race_flag_effect(race_flag::HURT_LITE, {}, " cringes from the light!.")) {
        hit.death_note = " shrivels away in the light!";
    } else {
        hit.damage = 0;
    }
}

}  // namespace duskmoor
