#pragma once

#include <algorithm>
#include <cstdint>

#include "base/flag_set.h"
#include "base/list_index.h"
#include "base/position.h"
#include "data/monster_race.h"

namespace duskmoor {

/// Passing states of a monster. They are not saved.
enum class move_flag {
    in_view = 0,         ///< The player sees it with the eyes, not only by telepathy or detection.
    skip_pass = 4,       ///< Made during the monsters' pass, in a slot that the pass has yet to reach.
    spells_held = 5,     ///< Casts nothing at the player until the player has had a turn.
    detected_now = 6,    ///< Detected during this command, so `detected_shown` lasts one more.
    detected_shown = 7,  ///< Counts as perceived because it was detected.
};

/// What a monster can know of the player's defences.
enum class learned_defence {
    resist_acid = 0,
    resist_lightning = 1,
    resist_fire = 2,
    resist_cold = 3,
    resist_poison = 4,
    resist_nether = 5,
    resist_light = 6,
    resist_darkness = 7,
    resist_fear = 8,
    resist_confusion = 9,
    resist_chaos = 10,
    resist_disenchantment = 11,
    resist_blindness = 12,
    resist_nexus = 13,
    resist_sound = 14,
    resist_shards = 15,
    timed_acid = 16,
    timed_lightning = 17,
    timed_fire = 18,
    timed_cold = 19,
    timed_poison = 20,
    clone_mark = 22,  ///< No defence: marks a clone, which drops no loot. Kept here to be saved.
    immune_acid = 24,
    immune_lightning = 25,
    immune_fire = 26,
    immune_cold = 27,
    reflection = 29,
    free_action = 30,
    no_mana = 31,
};

/// Whose side a monster is on.
enum class monster_allegiance {
    hostile = 0x00,
    ally = 0x08,
    neutral = 0x10,
    tamed = 0x20,
};

/// One slot of the monster list. `monster{}` is a free slot.
struct monster {
    race_index race = 0;
    int y = 0;
    int x = 0;
    int generation = 0;  ///< Rises in parent and child at every breeding.
    int hp = 0;
    int max_hp = 0;
    int sleep = 0;  ///< 0 while awake.
    int speed = 0;
    int energy = 0;
    int stun = 0;
    int confusion = 0;
    int fear = 0;
    int distance = 0;  ///< To the player, as of the last refresh of its visibility.
    flag_set<move_flag> move_flags;
    bool visible = false;  ///< The player perceives it, by whatever means.
    object_index first_object = 0;
    flag_set<learned_defence> learned_defences;
    monster_allegiance allegiance = monster_allegiance::hostile;
    std::uint32_t serial = 0;  ///< Tells it from every other user of the slot; see `monster_handle`.

    bool is_alive() const { return race != 0; }
    bool is_clone() const { return learned_defences.has(learned_defence::clone_mark); }
    position at() const { return {y, x}; }

    /// Changes the record alone; the caller keeps the grid's links in step.
    void set_position(position grid) {
        y = grid.y;
        x = grid.x;
    }

    bool operator==(const monster&) const = default;
};

/// The greatest value of a monster's `distance`.
inline constexpr int monster_distance_limit = 255;

inline monster_race& race_of(const monster& creature) { return monster_race_table[creature.race]; }

/// Sets the speed, held to those that the table of energy costs knows.
inline void set_monster_speed(monster& creature, int speed) {
    creature.speed = std::clamp(speed, 0, speed_count - 1);
}

inline bool monster_is_ally_or_neutral(const monster& creature) {
    return is_one_of(creature.allegiance, monster_allegiance::ally, monster_allegiance::neutral);
}

inline bool monster_sides_with_player(const monster& creature) {
    return is_one_of(creature.allegiance, monster_allegiance::ally, monster_allegiance::tamed);
}

inline bool monster_is_hostile(const monster& creature) {
    return creature.allegiance == monster_allegiance::hostile;
}

inline void set_monster_allegiance(monster& creature, monster_allegiance side) { creature.allegiance = side; }

/// Angers an ally or a neutral monster. A tamed one stays tamed.
inline void turn_monster_hostile(monster& creature) {
    if (monster_is_ally_or_neutral(creature)) creature.allegiance = monster_allegiance::hostile;
}

/// Whether two monsters fight each other: one sides with the player and the other is hostile.
inline bool monsters_are_enemies(const monster& a, const monster& b) {
    return (monster_sides_with_player(a) && monster_is_hostile(b)) ||
           (monster_is_hostile(a) && monster_sides_with_player(b));
}

}  // namespace duskmoor
