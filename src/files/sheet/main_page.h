#pragma once

#include <string>

#include "base/colour.h"
#include "base/position.h"

namespace duskmoor {

/// The row and column at which the main page shows the name.
inline constexpr position sheet_name_field{1, 10};

/// Draws the character's identity, physique, stats, combat figures, skills and history.
void draw_main_page();

/// "Lady Beatrice".
std::string titled_character_name();

struct skill_rating {
    std::string word;
    colour attr;
};

/// How good a skill is, in steps of `divisor` points.
skill_rating skill_rating_word(int value, int divisor);

/// What a round of blows with the wielded weapon does, as far as the player knows: "4d5+6".
std::string weapon_damage_text();

}  // namespace duskmoor
