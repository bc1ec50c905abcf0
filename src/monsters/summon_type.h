#pragma once

namespace duskmoor {

/// The kinds of monster that can be summoned, or be the theme of a level. Uniques come only where
/// that is said, and a number without a name here matches no race.
enum class summon_type {
    any = 0,  ///< Uniques too.
    ant = 11,
    spider = 12,
    hound = 13,
    hydra = 14,
    devil = 15,
    demon = 16,
    undead = 17,
    dragon = 18,
    high_undead = 21,  ///< Uniques too.
    high_dragon = 22,  ///< Uniques too.
    nothing = 31,      ///< Matches no race.
    unique = 32,
    mold = 33,
    bat = 34,
    quylthulg = 35,
    vortex = 36,
    creeping_coins = 37,
    mimic = 38,
    black_reaver = 39,
    kin = 40,  ///< The races drawn as `horde_symbol`.
    animal = 42,
    natural_animal = 43,  ///< An ordinary beast, without evil or spells.
    high_undead_no_uniques = 44,
    high_dragon_no_uniques = 45,
    any_no_uniques = 46,
    phantom = 47,
    elemental = 48,
    symbol_o = 49,
    symbol_y = 50,
    person = 51,
    symbol_k = 52,
    screaming_skull = 53,  ///< Uniques too.
    fallen_angel = 54,
    ghost = 55,
};

}  // namespace duskmoor
