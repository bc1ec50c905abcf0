/*
 * Lets the player mix two different potions, which may yield a new one, go to waste or explode.
 * The pair is first turned into a set of thresholds and a difficulty, and a single roll then
 * settles the outcome. Both potions are used up whatever happens, and success marks the recipe's
 * ingredients as known.
 */
#include "magic_commands/mixing.h"

#include <algorithm>

#include "base/messages.h"
#include "magic/player_damage.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/item_prompt.h"
#include "objects/recipes.h"
#include "world/game_state.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

/// How a pair of potions may turn out, on a roll from 0 to 99.
struct mixture {
    // Zero means no product. It comes with a made_below of 0, so stir cannot brew it.
    kind_index product = 0;
    int made_below = 0;
    int wasted_below = 0;  ///< Any higher roll is an explosion.
    int difficulty = 0;
};

constexpr int waste_band = 30;
constexpr int always_explodes = 99;

/// The subtype of the potion that two others make.
std::optional<int> recipe_for(int one, int other) {
    for (int result = 0; result < potion_recipe_count; ++result) {
        const potion_recipe& recipe = potion_recipes[result];
        // Sorting both pairs makes the order of pouring irrelevant. The index of the matching
        // recipe is itself the subtype of the result.
        if (std::minmax(recipe.first, recipe.second) == std::minmax(one, other)) return result;
    }
    return std::nullopt;
}

mixture mixture_of(int one, int other) {
    const std::optional<int> result = recipe_for(one, other);
    // Without a recipe the potions are wasted on 35 rolls in 100 and explode on the other 65.
    if (!result) return {.wasted_below = 5 + waste_band, .difficulty = object_kind_table[0].pval};
    const kind_index product = first_kind_of(object_type::potion, *result);
    // The recipe names a potion that has no kind. Difficulty stays 0, so an explosion does only
    // its dice of damage.
    if (product == 0) return {.wasted_below = waste_band};

    const int difficulty = object_kind_table[product].pval;
    // Difficulty 50 gives 85 - 10 = 75 for success. Waste would then reach 105 but is capped at
    // 99, so a roll of 99 still explodes.
    const int chance = std::clamp(85 - difficulty / 5, 5, 95);
    return {product, chance, std::min(chance + waste_band, always_explodes), difficulty};
}

void brew(kind_index product) {
    const object made = init_object_from_kind(product);
    settle_object_near(made, never_breaks, player_position());
    potion_recipes[made.sval].first_known = potion_recipes[made.sval].second_known = true;
}

void stir(const mixture& blend) {
    const int roll = random_below(100);
    if (roll < blend.made_below) return brew(blend.product);
    if (roll < blend.wasted_below) return message_show_flush("You have wasted the potions.");

    message_show_flush("The potions explode in your hands!");
    // The difficulty counts by its square: 10 adds 50 to the 4d8.
    damage_player(dice{4, 8}.roll() + blend.difficulty * blend.difficulty / 2, "carelessly mixing potions");
}

}  // namespace

void mix_potions_command() {
    const std::optional<item_ref> first =
        choose_item("Mix which potion? ", "You dont have a potion", any_item_source, object_type::potion);
    if (!first) return;
    const std::optional<item_ref> second = choose_item("With which potion? ", "You dont have another potion",
                                                       any_item_source, object_type::potion);
    if (!second) return;
    // Comes before the turn is charged, so this refusal is free. It also ensures that the two
    // references name different items when both are used up below.
    if ((*first)->sval == (*second)->sval) return message_show_flush("You must mix two different potions!");

    action_cost = full_turn_cost;
    stir(mixture_of((*first)->sval, (*second)->sval));

    // The later slot goes first, because emptying a pack slot moves those behind it.
    const auto [earlier, later] = std::ranges::minmax(*first, *second, {}, &item_ref::number);
    use_up_item(later);
    use_up_item(earlier);
}

}  // namespace duskmoor
