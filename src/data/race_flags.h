#pragma once

// Files keep seven flag words for a race. Words 3 to 5 (counting from 0) are its spells and the
// others its flags; in memory the two are separate sets, each with its bits where the files have them.

#include "base/flag_set.h"

namespace duskmoor {

// clang-format off
/// A trait of a monster race, named as in the definition files.
enum class race_flag {
    UNIQUE = 0, GUARDIAN, MALE, FEMALE, CHAR_CLEAR, CHAR_MULTI, ATTR_CLEAR, ATTR_MULTI, ALWAYS_GUARD,
    FORCE_MAXHP, FORCE_SLEEP, FORCE_EXTRA, FRIEND, FRIENDS, ESCORT, ESCORTS, NEVER_BLOW, NEVER_MOVE,
    RAND_25, RAND_50, ONLY_GOLD, ONLY_ITEM, DROP_60, DROP_90, DROP_1D2, DROP_2D2, DROP_3D2, DROP_4D2,
    DROP_GOOD, DROP_GREAT, DROP_USEFUL, DROP_CHOSEN,

    STUPID = 32, SMART, CAN_SPEAK, REFLECTING, INVISIBLE, COLD_BLOOD, EMPTY_MIND, WEIRD_MIND, MULTIPLY,
    REGENERATE, SHAPECHANGER, ATTR_ANY, POWERFUL, ELDRITCH_HORROR, AURA_FIRE, AURA_ELEC, OPEN_DOOR,
    BASH_DOOR, PASS_WALL, KILL_WALL, MOVE_BODY, KILL_BODY, TAKE_ITEM, KILL_ITEM, BRAIN_1, BRAIN_2, BRAIN_3,
    BRAIN_4, BRAIN_5, BRAIN_6, BRAIN_7, BRAIN_8,

    ORC = 64, TROLL, GIANT, DRAGON, DEMON, UNDEAD, EVIL, ANIMAL, FALLEN_ANGEL, GOOD, NONLIVING = 75,
    HURT_LITE, HURT_ROCK, HURT_FIRE, HURT_COLD, IM_ACID, IM_ELEC, IM_FIRE, IM_COLD, IM_POIS, RES_TELE,
    RES_NETH, RES_WATE, RES_PLAS, RES_NEXU, RES_DISE, DEVIL, NO_FEAR, NO_STUN, NO_CONF, NO_SLEEP,

    ANNOYED = 192, NO_SPAWN, STORM, RES_DARK, IM_DARK, HEAL_DARK, HURT_DARK, RES_LITE, IM_LITE, HEAL_LITE,
    RES_COLD, HEAL_COLD, RES_FIRE, HEAL_FIRE, RES_ACID, RES_ELEC, HEAL_ELEC, HEAL_NETH, RES_POIS, AQUATIC,
    FLIGHT, NEUTRAL, REBORN, INFERNO_OPEN,
};

/// A spell or innate attack of a monster race. The XXX ones are spare.
enum class monster_spell {
    SHRIEK = 96, XXX2X4, XXX3X4, BA_SHARD, ARROW_1, ARROW_2, ARROW_3, ARROW_4, BR_ACID, BR_ELEC, BR_FIRE,
    BR_COLD, BR_POIS, BR_NETH, BR_LITE, BR_DARK, BR_CONF, BR_SOUN, BR_CHAO, BR_DISE, BR_NEXU, BR_TIME,
    BR_INER, BR_GRAV, BR_SHAR, BR_PLAS, BR_WALL, BR_MANA, BA_SLIM, BR_SLIM, BA_CHAO, BR_DISI,

    BA_ACID = 128, BA_ELEC, BA_FIRE, BA_COLD, BA_POIS, BA_NETH, BA_WATE, BA_MANA, BA_DARK, DRAIN_MANA,
    MIND_BLAST, BRAIN_SMASH, CAUSE_1, CAUSE_2, CAUSE_3, CAUSE_4, BO_ACID, BO_ELEC, BO_FIRE, BO_COLD,
    BO_POIS, BO_NETH, BO_WATE, BO_MANA, BO_PLAS, BO_ICEE, MISSILE, SCARE, BLIND, CONF, SLOW, HOLD,

    HASTE = 160, CAIN, HEAL, XXX2X6, BLINK, TPORT, XXX3X6, XXX4X6, TELE_TO, TELE_AWAY, TELE_LEVEL, XXX5,
    DARKNESS, TRAPS, FORGET, XXX6X6, S_KIN, S_REAVER, S_MONSTER, S_MONSTERS, S_ANT, S_SPIDER, S_HOUND,
    S_HYDRA, S_DEVIL, S_DEMON, S_UNDEAD, S_DRAGON, S_HI_UNDEAD, S_HI_DRAGON, S_FALLEN, S_UNIQUE,
};
// clang-format on

inline constexpr int race_flag_word_count = 7;
inline constexpr int first_spell_word = 3;
inline constexpr int last_spell_word = 5;

using race_flags = flag_set<race_flag, race_flag_word_count>;
using monster_spells = flag_set<monster_spell, last_spell_word + 1>;

/// Whether the flag word `index` of a race holds spells.
constexpr bool is_spell_word(int index) { return index >= first_spell_word && index <= last_spell_word; }

/// Whether this is a shriek, missile or breath and not a spell proper.
constexpr bool is_innate(monster_spell spell) { return spell < monster_spell::BA_ACID; }

}  // namespace duskmoor
