#pragma once

// What being hurt does to a monster, whoever dealt the blow.

namespace duskmoor {

struct monster;
struct monster_race;

/// Whether monsters of a race are said to be destroyed rather than killed.
bool race_is_destroyed_not_killed(const monster_race& race);

/// Pain shakes a frightened monster out of its fear, and a bad wound may make a bold one panic.
/// For a monster that took `damage` and lives; true when it has just taken fright.
bool update_fear_after_damage(monster& victim, int damage);

}  // namespace duskmoor
