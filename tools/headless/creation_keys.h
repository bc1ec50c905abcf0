#pragma once

// The keys that make a given character.

#include <string>

#include "player/player.h"

namespace duskmoor {

class game_driver;

/// A realm that is left `none` is the first that the class may take.
struct character_plan {
    race_id race = race_id::florentian;
    class_id vocation = class_id::warrior;
    realm_id realm1 = realm_id::none;
    realm_id realm2 = realm_id::none;
    sign_id sign = sign_id::free;
};

/// The answers to the menus, from sex to realms. The character is male unless the race cannot be.
std::string identity_keys(const character_plan& plan);

/// A finished point buy: 17 in the casting stat (a Warrior's strength), 14 in the first three others
/// of strength, constitution, dexterity and intelligence, and 10 in the last two.
std::string point_buy_keys(class_id vocation);

/// Takes a new game from its first question to the first command in the town.
/// Throws `std::runtime_error` when that goes wrong.
void create_by_keys(game_driver& game, const character_plan& plan);

}  // namespace duskmoor
