#pragma once

#include <utility>

namespace duskmoor {

/// What search mode takes off the speed.
inline constexpr int search_speed_penalty = 10;

/// Works out stats in use, abilities, armour, skills, blows and speed afresh. Ask with `UPDATE_BONUSES`.
void recompute_bonuses();

/// Works out how far the character's light reaches. Ask with `UPDATE_LIGHT_RADIUS`.
void recompute_light_radius();

/// Whether the character is a Mystic without a weapon.
bool mystic_fights_unarmed();

/// Whether the character is a Mystic whose armour spoils the martial arts.
bool mystic_armour_too_heavy();

/// The weight of body armour, cloak, shield, helm, gloves and boots, in tenths of a pound.
int worn_armour_weight();

/// The load, in tenths of a pound, above half of which the character slows down.
int carrying_limit();

/// Brings the `shown` copy of a value up to date, and tells whether it was not.
template <typename T>
bool take_news(T value, T& shown) {
    return std::exchange(shown, value) != value;
}

}  // namespace duskmoor
