#pragma once

#include "base/random/chance.h"

namespace duskmoor {

// clang-format off
/// How a monster strikes.
enum class blow_method {
    none, HIT, TOUCH, PUNCH, KICK, CLAW, BITE, STING, XXX1, BUTT, CRUSH, ENGULF, CHARGE, CRAWL, DROOL, SPIT,
    XXX3, GAZE, WAIL, SPORE, WORSHIP, BEG, INSULT, MOAN, SHOW,
};

/// What a blow does when it lands.
enum class blow_effect {
    none, HURT, POISON, UN_BONUS, UN_POWER, EAT_GOLD, EAT_ITEM, EAT_FOOD, EAT_LITE, ACID, ELEC, FIRE, COLD,
    BLIND, CONFUSE, TERRIFY, PARALYZE, LOSE_STR, LOSE_INT, LOSE_WIS, LOSE_DEX, LOSE_CON, LOSE_CHA, LOSE_ALL,
    SHATTER, EXP_10, EXP_20, EXP_40, EXP_80,
};
// clang-format on

inline constexpr int blow_method_count = 25;
inline constexpr int blow_effect_count = 29;
inline constexpr int blows_per_race = 4;

/// One melee attack of a race; with the method `none` the slot is empty.
struct monster_blow {
    blow_method method = blow_method::none;
    blow_effect effect = blow_effect::none;
    int damage_dice = 0;
    int damage_sides = 0;

    constexpr dice damage() const { return {damage_dice, damage_sides}; }
    constexpr bool operator==(const monster_blow&) const = default;
};

}  // namespace duskmoor
