#pragma once

#include <string>
#include <string_view>

#include "monsters/monster_list.h"

namespace duskmoor {

/// One cast of a monster's spell: what it needs of the caster, taken beforehand because the caster
/// may not outlive its own spell.
struct spell_cast {
    spell_cast(monster& by, monster_spell chosen);

    monster_handle caster;
    monster_race& race;
    monster_spell spell;
    int level;
    std::string name;
    std::string possessive;  ///< "his", "her" or "its".
    bool blind;              ///< The player is.
    bool seen;               ///< The player sees the caster, and so will learn the spell.

    /// Shows a sentence that takes the caster's name and, if it likes, one more text.
    void say(std::string_view format, std::string_view more = {}) const;

    /// `say`, for a caster that the player sees.
    void say_if_seen(std::string_view format, std::string_view more = {}) const;
};

/// Carries out a spell against the player.
void cast_monster_spell_at_player(spell_cast& cast);

/// Carries out a spell against another monster. Spells that concern the player alone do nothing.
void cast_monster_spell_at_monster(const spell_cast& cast, monster& target);

/// Adds a finished cast to what the player knows of the caster's race.
void record_spell_lore(const spell_cast& cast);

/// The text for a caster that is only heard.
inline constexpr std::string_view mumbles = "%^s mumbles.";

/// How far BLINK and TPORT take a monster.
inline constexpr int blink_distance = 10;
inline constexpr int monster_teleport_distance = 45;

// What a caster does for itself, whoever its enemy is.

/// Speeds the caster up, by less the faster it already is; true when it gained anything.
bool hasten_caster(const spell_cast& cast);

/// Heals the caster and ends its fear; true when it had been afraid.
bool heal_caster(const spell_cast& cast);

/// Rolls how much mana a drain can take.
int roll_mana_drain(const spell_cast& cast);

/// A wounded caster turns drained mana into hit points.
void feed_caster(const spell_cast& cast, int mana);

}  // namespace duskmoor
