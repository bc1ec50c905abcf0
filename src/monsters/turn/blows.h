#pragma once

#include <span>
#include <string_view>

#include "base/position.h"
#include "data/monster_race.h"

namespace duskmoor {

// The methods and effects of blows, whoever they are aimed at.

/// What a way of striking can do besides the blow's effect.
enum class blow_trait {
    cuts,
    stuns,
    touches,  ///< Sets off the defender's sheaths and auras.
    swings,   ///< A miss is told.
    wakes,    ///< Wakes a sleeping monster.
};

/// One way of striking.
struct blow_style {
    flag_set<blow_trait> traits;
    std::string_view at_monster;                 ///< Follows the attacker's name, and takes the target's.
    std::string_view at_player;                  ///< Follows the attacker's name.
    std::span<const std::string_view> variants;  ///< One of these stands in for an empty `at_player`.

    bool has(blow_trait trait) const { return traits.has(trait); }
};

/// The style of a method.
const blow_style& style_of(blow_method method);

/// Rolls whether a blow of a race gets through an armour class.
bool blow_lands(const monster_blow& blow, const monster_race& attacker, int armour_class);

/// What is left of a plain blow's damage behind an armour class.
int damage_through_armour(int damage, int armour_class);

/// How badly a blow cuts or stuns: 0 unless it did nearly its greatest damage, else 1 to 7 or more.
int blow_critical_level(dice blow, int damage);

/// A shattering blow that did enough damage shakes the ground around the attacker's grid.
void shake_if_shattering(position attacker, int damage);

/// Counts a blow that the player watched. A miss teaches only about a blow that is well known already.
void note_blow_seen(monster_race& race, int number, bool landed);

/// How far a thief teleports with its loot.
inline constexpr int thief_escape_distance = 45;

}  // namespace duskmoor
