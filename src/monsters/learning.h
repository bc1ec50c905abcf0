#pragma once

// What monsters learn of the player, and what the player learns of them.

#include "base/flag_set.h"
#include "data/record_index.h"

namespace duskmoor {

struct monster;
enum class learned_defence;

/// What an attack puts to the test, and so may teach the attacker.
enum class defence_lesson {
    none = 0,
    acid = 1,
    lightning = 2,
    fire = 3,
    cold = 4,
    poison = 5,
    nether = 6,
    light = 7,
    darkness = 8,
    fear = 9,
    confusion = 10,
    chaos = 11,
    disenchantment = 12,
    blindness = 13,
    nexus = 14,
    sound = 15,
    shards = 16,
    free_action = 30,
    mana = 31,
    reflection = 32,
};

/// Where the counts of a race's lore stop: sightings, kills and deaths at the first, the rest at the second.
inline constexpr int long_lore_limit = 32767;
inline constexpr int short_lore_limit = 255;

/// Adds one to a count of a race's lore, unless it has reached its limit.
inline void raise_lore_count(int& count, int limit) {
    if (count < limit) ++count;
}

/// Lets a monster notice, if it is bright enough, how the player stands up to an attack.
void learn_player_defence(monster& attacker, defence_lesson lesson);

/// All that a monster could learn of the player's defences as they are now.
flag_set<learned_defence> true_player_defences();

/// Teaches the player every flag of a monster's race but its spells.
void reveal_race_flags_in_lore(const monster& creature);

/// Teaches the player how many items and piles of gold a monster's race can drop.
void record_race_drop_lore(const monster& creature, int items, int gold);

/// Has the recall sub-window drawn again if it shows this race.
void note_lore_changed(race_index race);

}  // namespace duskmoor
