#pragma once

namespace duskmoor {

// What a monster's blow can take from the player.

struct monster;

/// Try to take some gold, or one item of the pack; true when the thief then makes off.
bool steal_gold(monster& thief);
bool steal_item(monster& thief);

/// Empties a wand or a staff of the pack, which heals the monster.
void drain_charges(monster& drainer);

/// Eats one piece of food from the pack.
void eat_food_from_pack(monster& eater);

/// Eats fuel from the player's light, but never the last of it.
void drain_light(monster& drainer);

}  // namespace duskmoor
