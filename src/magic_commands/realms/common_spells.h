#pragma once

// Spells, and shapes of spells, that several realms teach.

#include <optional>

#include "magic/effects/recovery.h"
#include "magic_commands/common_effects.h"

namespace duskmoor {

/// In a hundred, how often the player's bolt spells become beams.
int beam_chance();

/// What the lesser bolts take off that chance.
inline constexpr int lesser_bolt = 10;

/// The damage of a realm's first attack: three dice, and one more every five levels.
int missile_damage(int sides);

/// The damage of a later one: so many eight-sided dice at level 5, and one more every four levels.
int bolt_damage(int dice_count);

template <effect_type Type, int Sides>
void missile(direction way) {
    aim_beam_or_bolt(beam_chance() - lesser_bolt, Type, way, missile_damage(Sides));
}

template <effect_type Type, int Dice, int BeamPenalty = 0>
void spell_bolt(direction way) {
    aim_beam_or_bolt(beam_chance() - BeamPenalty, Type, way, bolt_damage(Dice));
}

/// A ball whose damage is the player's level and `Damage` more.
template <effect_type Type, int Damage, int Radius>
void spell_ball(direction way) {
    aim_ball(Type, way, player.level + Damage, Radius);
}

/// A ball of `damage`, the player's level and a share of that again, which widens at level 30.
void cast_orb(effect_type type, direction way, dice damage, int level_divisor);

/// The divisor of the orbs that wizards cast best.
int wizardly_orb_divisor();

/// Disintegrates what stands on a single grid.
void fist_of_force(direction way);

/// Scares a monster, then stuns it.
void horrify(direction way);

/// Heals by some dice, and slows or halves the bleeding.
template <dice Healing, int Staunched>
void cure_light_wounds() {
    heal_and_lessen_cut(Healing.roll(), Staunched);
}

template <dice Healing, int Staunched>
void cure_medium_wounds() {
    heal_and_halve_cut(Healing.roll(), Staunched);
}

/// Heals by 8d10, and ends stun and cuts.
void cure_critical_wounds();

/// Grants resistances, each for 21 to 40 turns.
template <timed... Resistances>
void resist() {
    (grant<Resistances, 20, 20>(), ...);
}

/// Hastens the player for about one and a half times his level; a second casting adds little.
void haste_self();

/// Reveals the level, and lends telepathy to a player who lacks it.
void clairvoyance();

/// Shows the magical objects on the part of the level that the map shows.
void detect_enchantment();

/// Glyphs of warding under the player and all around him.
void true_warding();

/// A roll for Wonder or Invoke Spirits, and where the player aims it.
struct wonder_cast {
    int roll = 0;
    direction way = direction::none;
};

/// Rolls 1 to 100 and a fifth of the player's level, then asks where to aim. The roll is made first,
/// so a cast given up at the prompt has used it all the same; then nothing comes back.
std::optional<wonder_cast> roll_and_aim_wonder();

/// A roll above this is announced as a surge of power.
inline constexpr int wonder_surge = 100;

/// The effect of such a roll, from helping a monster up to blasting all in view.
void work_wonder(int roll, direction way);

}  // namespace duskmoor
