#pragma once

// What being hurt does to a monster, whoever dealt the blow.

#include <string_view>

namespace duskmoor {

struct monster;
struct monster_race;

/// The most turns of stun, confusion or fear that a monster can have coming.
inline constexpr int longest_affliction = 200;

/// Whether monsters of a race are said to be destroyed rather than killed.
bool race_is_destroyed_not_killed(const monster_race& race);

/// Pain shakes a frightened monster out of its fear, and a bad wound may make a bold one panic.
/// For a monster that took `damage` and lives; true when it has just taken fright.
bool update_fear_after_damage(monster& victim, int damage);

/// Gives a monster hit points, up to its maximum, or takes them; keeps the health bar in step.
void change_monster_hit_points(monster& creature, int amount);

/// Hurts a monster on another's behalf: wakes it, may frighten it, and may remove it, though never a
/// unique or a guardian. `death_note` (" is destroyed.") follows its name if it dies.
void monster_damages_monster(monster& victim, int damage, std::string_view death_note = {});

}  // namespace duskmoor
