/*
 * Checks how potion recipes are drawn from recipe_seed and how they are described as the player
 * learns them. Each drawing rebuilds the global table, which is indexed by the subtype of the
 * resulting potion. The tests then compare the ingredient pairs, either from the shipped data or
 * from a few potions defined on the spot.
 */
#include "objects/recipes.h"

#include <algorithm>
#include <set>

#include "base/options.h"
#include "support/objects_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

// Puts the smaller ingredient first, so that two recipes with the same ingredients in another
// order compare equal. The place in the result is the potion's subtype, and a pair of equal
// numbers means that it has no recipe.
std::vector<std::pair<int, int>> drawn_ingredients() {
    build_potion_recipes();
    std::vector<std::pair<int, int>> pairs;
    for (const potion_recipe& recipe : potion_recipes)
        pairs.emplace_back(std::minmax(recipe.first, recipe.second));
    return pairs;
}

bool is_mixable(int sval) {
    const kind_index kind = first_kind_of(object_type::potion, sval);
    // Kind 0 means that no potion has this subtype; a negative pval bars an existing one.
    return kind != 0 && object_kind_table[kind].pval >= 0;
}

TEST_F(Dungeon, EveryShippedPotionGetsARecipeOfItsOwnWhateverTheSeed) {
    use_shipped_data();
    std::set<int> mixable;
    for (int sval = 0; sval < potion_recipe_count; ++sval) {
        if (is_mixable(sval)) mixable.insert(sval);
    }
    // Without enough potions the checks below would prove little.
    ASSERT_GT(mixable.size(), 40U);

    for (recipe_seed = 1; recipe_seed <= 100; ++recipe_seed) {
        const auto pairs = drawn_ingredients();
        // Potions without a recipe are in the list too, so their pairs must differ as well.
        ASSERT_EQ(std::set(pairs.begin(), pairs.end()).size(), pairs.size()) << "seed " << recipe_seed;
        for (int result = 0; result < potion_recipe_count; ++result) {
            const auto [first, second] = pairs[result];
            ASSERT_EQ(first != second, mixable.contains(result))
                << "seed " << recipe_seed << ", potion " << result;
            if (first == second) continue;
            ASSERT_TRUE(mixable.contains(first) && mixable.contains(second) &&
                        !is_one_of(result, first, second));
        }
    }
}

TEST_F(Dungeon, RecipesDependOnTheirSeedAlone) {
    use_shipped_data();
    recipe_seed = 7;
    const auto pairs = drawn_ingredients();
    // Rebuilding must keep what the player has learnt, though it draws the pairs afresh.
    potion_recipes[1].second_known = true;
    // Neither the mode nor the state of the game's generator may influence the drawing.
    options.rand_unbiased = false;
    reseed(99);
    EXPECT_EQ(drawn_ingredients(), pairs);
    EXPECT_TRUE(potion_recipes[1].second_known);
    recipe_seed = 8;
    EXPECT_NE(drawn_ingredients(), pairs);
}

TEST_F(Objects, PotionThatNoPairSuitsHasNoRecipe) {
    // Water weighs 2 and tea 3: together they make the beer, but nothing makes the fury.
    define_kind(potion::small_beer, "Beer", "W:1:0:4:4");
    define_kind(potion::fury, "Fury", "I:75:33:50 \n W:40:0:4:500");
    build_potion_recipes();

    EXPECT_FALSE(potion_recipes[to_int(potion::fury)].can_be_mixed());
    // A potion that cannot be mixed reads just like one whose ingredients are still unknown.
    EXPECT_EQ(describe_potion_recipe(to_int(potion::fury)), "Fury = ???? + ????  (odds: 75 percent)");
    potion_recipes[to_int(potion::small_beer)].first_known = true;
    // Which of the two ingredients comes first is left to the draw, so the pattern allows either.
    EXPECT_THAT(describe_potion_recipe(to_int(potion::small_beer)),
                testing::MatchesRegex(R"(Beer = (Clear|Icky Green) Potion \+ \?{4}  \(odds: 85 percent\))"));
    // The count is one past the last subtype and gives an empty text.
    EXPECT_EQ(describe_potion_recipe(potion_recipe_count), "");
}

}  // namespace

}  // namespace duskmoor
