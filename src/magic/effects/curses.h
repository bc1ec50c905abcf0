#pragma once

namespace duskmoor {

/// Summons a band of black reavers around the player.
void summon_black_reavers();

/// Summons a mixed horde around the player.
void summon_random_horde();

/// Lets a random element loose in a random shape; may ask for a direction.
void unleash_chaos_volley();

/// One random misfortune, which often drags others behind it.
void chain_of_curse_effects();

/// Ruin the wielded weapon or the body armour, unless it is an artefact and resists; false without one.
bool black_aura_on_weapon();
bool black_aura_on_armour();

}  // namespace duskmoor
