#pragma once

#include <string_view>

#include "base/random/chance.h"
#include "data/race_flags.h"
#include "magic/effect_type.h"
#include "monsters/learning.h"
#include "monsters/summon_type.h"

namespace duskmoor {

// The spells that work alike on the player and on a monster. The texts take the caster's name and,
// where they have room for it, the target's.

/// A multiple of the caster's level, rounded down.
struct level_share {
    int times = 0;
    int divisor = 1;

    int of(int level) const { return times * level / divisor; }
};

/// The damage of a spell: the sum of the first four terms, or else a share of the caster's hit points.
struct spell_damage {
    int base = 0;
    dice roll;
    level_share plus;
    level_share plus_below;  ///< A random amount below this.
    int hp_divisor = 0;
    int cap = 0;  ///< Of the share of hit points.

    /// Works the damage out for one cast.
    int deal(int level, int hp) const;
};

/// What tells of an attack that the player does not see.
struct spell_noise {
    std::string_view to_the_blind;  ///< When he is the target.
    std::string_view from_afar;     ///< When he sees neither party; empty for an attack that is mumbled.
};

enum class spell_shape { bolt, ball, breath };

/// A bolt, ball or breath.
struct attack_spell {
    monster_spell spell;
    spell_shape shape;
    int radius;
    effect_type type;
    spell_damage damage;
    defence_lesson lesson;
    spell_noise noise;
    std::string_view at_player;
    std::string_view at_monster;
};

/// A curse that wounds.
struct curse_spell {
    monster_spell spell;
    dice damage;
    int item_chance;  ///< For `curse_random_worn_item`.
    int heavy_chance;
    dice cuts;
    std::string_view to_the_blind;
    std::string_view at_player;
    std::string_view at_monster;
};

/// A call for help.
struct summon_spell {
    monster_spell spell;
    int calls;
    summon_type kind;
    summon_type allied_kind;   ///< What a caster on the player's side gets.
    std::string_view whom;     ///< Completes "magically summons".
    std::string_view arrival;  ///< What a blind player hears of those who came.
};

/// The row of a spell, or null when it is not of that family.
const attack_spell* find_attack_spell(monster_spell spell);
const curse_spell* find_curse_spell(monster_spell spell);
const summon_spell* find_summon_spell(monster_spell spell);

}  // namespace duskmoor
