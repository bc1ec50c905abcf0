#pragma once

// Which two potions make a third.

#include <string>

#include "base/checked_array.h"

namespace duskmoor {

struct object_kind;

inline constexpr int potion_recipe_count = 64;

/// The ingredients are potion subtypes. Both are the result's own when it cannot be mixed.
struct potion_recipe {
    int first = 0;
    bool first_known = false;
    int second = 0;
    bool second_known = false;

    bool can_be_mixed() const { return first != second; }
};

/// By the subtype of the result; test a subtype with `potion_recipes.holds` first.
inline checked_array<potion_recipe, potion_recipe_count> potion_recipes;

/// Draws the ingredients that `recipe_seed` gives, leaving what the player knows.
void build_potion_recipes();

/// The percentage that a recipe states for mixing a potion with success.
int potion_mixing_odds(const object_kind& result);

/// A recipe as far as the player knows it; empty for a subtype without a kind or an entry.
std::string describe_potion_recipe(int sval);

/// Tells the player that he has learned more of a recipe, and what he now knows of it.
void announce_recipe(int sval);

}  // namespace duskmoor
