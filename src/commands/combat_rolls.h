#pragma once

// The arithmetic that blows and missiles share.

namespace duskmoor {

struct monster;
struct object;

/// The multiplier of a weapon that is no better against its victim than against anything else.
inline constexpr int plain_multiplier = 100;

/// The tenth of all attacks that luck alone decides.
enum class attack_luck { sure_hit, sure_miss, none };
attack_luck roll_attack_luck();

/// Whether a blow or a missile of the player's hits.
bool attack_hit_roll(int chance, int armour_class, bool visible);

/// The damage of a blow after its chance to be a critical hit, which is announced.
int melee_critical_hit(int weight, int plus, int damage);

/// The same for a missile.
int missile_critical_hit(int weight, int plus, int damage);

/// What a weapon's slays and brands make of its dice against a monster, in hundredths; 0 or less heals.
/// A player who sees the monster learns the traits that came into play.
int weapon_damage_multiplier(const object& weapon, const monster& victim);

}  // namespace duskmoor
