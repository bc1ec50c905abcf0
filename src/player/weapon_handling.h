#pragma once

// The part of the bonus calculation that concerns the weapon and the bow.

namespace duskmoor {

struct object;
enum class object_type;

/// What a launcher fires; `object_type::none` for one of an unknown make.
object_type ammunition_for(const object& bow);

/// Whether a weapon or bow of this weight, in tenths of a pound, is too heavy to use well.
bool too_heavy_to_wield(int weight);

/// Sets `heavy_bow`, `ammo_tval` and `shots`, and takes the to-hit penalty of a heavy bow.
void work_out_shooting(int extra_shots);

/// Sets `heavy_weapon`, `weapon_unsuitable` and `blows`, with what they and the class add to hit and damage.
void work_out_melee(int extra_blows);

/// Tells the player which of those hindrances, and a Mystic's armour, have begun or ended.
void announce_hindrances();

}  // namespace duskmoor
