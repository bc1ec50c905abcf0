/*
 * Fills the table of potion recipes by drawing pairs of subtypes at random until one suits, and
 * puts recipes into words. `build_potion_recipes` makes the draws under `recipe_seed`, so a change
 * in the order or number of draws would give other recipes for the same seed. Drawing leaves the
 * flags for known ingredients alone; they decide which names `describe_potion_recipe` shows.
 */
#include "objects/recipes.h"

#include <algorithm>

#include "base/messages.h"
#include "base/options.h"
#include "base/random/generator.h"
#include "base/text/format.h"
#include "objects/creation.h"
#include "objects/naming.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Ample to find even a potion's only possible pair; past it the definitions allow none.
constexpr int tries_per_recipe = 500'000;

/// Cost and power count for no more than this in a potion's weight.
constexpr int weight_term_limit = 199;

/// How far ingredients may outweigh what they make.
constexpr int weight_slack = 50;

/// The kind of each subtype; null for a potion that takes no part in mixing.
using mixable_kinds = checked_array<const object_kind*, potion_recipe_count>;

mixable_kinds find_mixable_kinds() {
    mixable_kinds kinds;
    for (const object_kind& kind : object_kind_table) {
        if (kind.tval != object_type::potion || !kinds.holds(kind.sval)) continue;
        kinds[kind.sval] = kind.pval < 0 ? nullptr : &kind;
    }
    return kinds;
}

int ingredient_weight(const object_kind& kind) {
    return kind.level + kind.pval + std::min(kind.cost, weight_term_limit);
}

// A result of level 20, power 300 and cost 500 weighs 20 + 199 + 199 = 418.
int result_weight(const object_kind& kind) {
    return kind.level + std::min(kind.pval, weight_term_limit) + std::min(kind.cost, weight_term_limit);
}

/// Ingredients must be worth what they make; a wasteful pair is seldom accepted.
bool weights_suit(int first, int second, int result) {
    // For a result of 100, ingredients of 60 and 80 suit at once. 90 and 90 suit one time in 15,
    // because their sum is above 151, and 160 with 10 never does, since one alone is above 150.
    if (first + second < result || std::max(first, second) > result + weight_slack) return false;
    return first + second <= result + weight_slack + 1 || one_in(15);
}

bool is_used_before(int result, int first, int second) {
    // Only the entries below `result` have been drawn in this build; later ones may be left from
    // an earlier build. `minmax` makes 3 with 7 equal to 7 with 3.
    return std::any_of(potion_recipes.begin(), potion_recipes.begin() + result,
                       [&](const potion_recipe& earlier) {
                           return std::minmax(earlier.first, earlier.second) == std::minmax(first, second);
                       });
}

void draw_recipe(int result, const mixable_kinds& kinds) {
    potion_recipe& recipe = potion_recipes[result];
    // Equal ingredients mark a potion that cannot be mixed, and this stands if no pair is found.
    // Such an entry never blocks a later draw, whose two subtypes always differ.
    recipe.first = recipe.second = result;
    if (kinds[result] == nullptr) return;

    for (int tries = 0; tries < tries_per_recipe; ++tries) {
        const int first = random_below(potion_recipe_count);
        const int second = random_below(potion_recipe_count);
        if (first == second || is_one_of(result, first, second)) continue;
        // The null tests must come before the weights below, which dereference both kinds.
        if (kinds[first] == nullptr || kinds[second] == nullptr || is_used_before(result, first, second))
            continue;
        if (weights_suit(ingredient_weight(*kinds[first]), ingredient_weight(*kinds[second]),
                         result_weight(*kinds[result]))) {
            recipe.first = first;
            recipe.second = second;
            return;
        }
    }
}

std::string potion_name(kind_index kind) {
    const object_kind& record = object_kind_table[kind];
    if (record.aware || options.debug_mode) return record.name();
    return short_object_name(init_object_from_kind(kind));
}

std::string ingredient_name(int sval, bool known) {
    return known || options.debug_mode ? potion_name(first_kind_of(object_type::potion, sval)) : "????";
}

}  // namespace

void build_potion_recipes() {
    const seeded_sequence sequence(recipe_seed);
    const mixable_kinds kinds = find_mixable_kinds();
    // Results go in ascending order, which `is_used_before` relies on.
    for (int result = 0; result < potion_recipe_count; ++result) draw_recipe(result, kinds);
}

// Power 100 gives 85 - 20 = 65 percent. The division drops the remainder, so power 4 still gives
// 85.
int potion_mixing_odds(const object_kind& result) { return 85 - result.pval / 5; }

std::string describe_potion_recipe(int sval) {
    const kind_index kind = first_kind_of(object_type::potion, sval);
    if (kind == 0 || !potion_recipes.holds(sval)) return {};
    const potion_recipe& recipe = potion_recipes[sval];
    return format_text("%s = %s + %s  (odds: %d percent)", potion_name(kind),
                       ingredient_name(recipe.first, recipe.first_known),
                       ingredient_name(recipe.second, recipe.second_known),
                       potion_mixing_odds(object_kind_table[kind]));
}

// The flags for known ingredients must be set before this call, since the text is made from them.
void announce_recipe(int sval) {
    message_show("You have gained alchemical knowledge!");
    message_show(describe_potion_recipe(sval));
}

}  // namespace duskmoor
