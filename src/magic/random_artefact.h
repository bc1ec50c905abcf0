#pragma once

namespace duskmoor {

struct object;

/// What ties the powers of a random artefact together.
enum class artefact_theme {
    none = 0,
    lightning_bias = 1,
    poison_bias = 2,
    fire_bias = 3,
    cold_bias = 4,
    acid_bias = 5,
    strength_bias = 6,
    intelligence_bias = 7,
    wisdom_bias = 8,
    dexterity_bias = 9,
    constitution_bias = 10,
    charisma_bias = 11,
    chaos_bias = 12,
    priest_bias = 13,
    vampire_bias = 14,
    holy_slayer_bias = 15,
    rogue_bias = 16,
    mage_bias = 17,
    warrior_bias = 18,
    ranger_bias = 19,
};

/// The theme of the artefact being made; once set, later draws prefer its powers.
inline artefact_theme artefact_bias = artefact_theme::none;

/// An artefact that the player forges is never cursed, and he names it himself.
enum class artefact_maker { dungeon, player };

/// Turns a weapon or a piece of armour into a random artefact.
void create_artefact(object& item, artefact_maker maker = artefact_maker::dungeon);

/// Adds one resistance: entry `forced_roll` (5 to 38) of the table, or for 0 one that suits the theme.
void add_artefact_resistance(object& item, int forced_roll = 0);

/// Asks for a weapon and makes an artefact of it; false when the player cancelled.
bool forge_artefact_from_weapon();

/// Interns the name that an artefact gets when no other can be had. Called at start-up.
void reserve_fallback_artefact_name();

}  // namespace duskmoor
