/*
 * Reads scrolls, quaffs potions and eats food, one item for each command. Each command obtains the
 * item, sets the cost of the action, causes the effect, passes the result to learn_by_use and uses
 * the item up last. Since the effect may disturb the player's belongings, the item is held as an
 * item_in_use and its place is found again before it is consumed. Potions and food also feed the
 * player, food by rules that depend on his race.
 */
#include "magic_commands/consumables.h"

#include <algorithm>

#include "base/messages.h"
#include "magic/projection/potion_shatter.h"
#include "magic_commands/item_use.h"
#include "magic_commands/items/item_tables.h"
#include "objects/creation.h"
#include "objects/dropping.h"
#include "objects/recipes.h"
#include "player/hunger.h"
#include "player/tables/races.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/view.h"

namespace duskmoor {
namespace {

constexpr item_demand scroll_demand{object_type::scroll, any_item_source, "Read which scroll? ",
                                    "You have no scrolls to read.", "That is not a scroll!"};
constexpr item_demand potion_demand{object_type::potion, any_item_source, "Quaff which potion? ",
                                    "You have no potions to quaff.", "That is not a potion!"};
constexpr item_demand food_demand{object_type::food, pack_or_floor, "Eat which item? ",
                                  "You have nothing to eat.", "You can't eat that!"};

/// How often in a hundred the taste of a potion may betray one of its ingredients.
constexpr int tasting_percent = 31;

void consume(const item_in_use& item) {
    // An item that can't be found after its effect is simply not used up.
    if (const std::optional<item_ref> place = item.find()) use_up_item(*place);
}

void nourish(int amount) { change_food_counter(player.food + amount); }

bool is_familiar_potion(int sval) {
    return std::any_of(object_kind_table.begin(), object_kind_table.end(), [sval](const object_kind& kind) {
        return kind.tval == object_type::potion && kind.sval == sval && (kind.aware || kind.tried);
    });
}

/// The player may recognise one ingredient that he has met before.
void taste_ingredients(int sval) {
    // The recipe is indexed by sval, so this test must come before the lookup.
    if (!potion_recipes.holds(sval)) return;
    potion_recipe& recipe = potion_recipes[sval];
    if (!recipe.can_be_mixed() || (recipe.first_known && recipe.second_known)) return;
    if (!percent_chance(tasting_percent)) return;

    // At most one ingredient is learnt from a potion, and the first takes precedence. The second
    // gets its turn when the first is already known or is a potion the player has neither tried
    // nor become aware of.
    if (!recipe.first_known && is_familiar_potion(recipe.first)) {
        recipe.first_known = true;
    } else if (!recipe.second_known && is_familiar_potion(recipe.second)) {
        recipe.second_known = true;
    } else {
        return;
    }
    announce_recipe(sval);
}

// Meals and kinds below first_plain_food are lost. For other food a new object of the same kind
// lands near the player, while eat_food_command still uses up the one eaten. A skeleton is not
// nourished by either.
void spill_through_jaws(const object& meal) {
    if (meal.is(food::meal) || meal.sval < first_plain_food)
        return message_show("The food falls through your jaws and vanishes!");
    message_show("The food falls through your jaws!");
    settle_object_near(make_object({meal.tval, meal.sval}), never_breaks, player_position());
}

// Food with a pval of 5000 gives 5000 to a race that eats food, 500 to a vampire, 250 to other
// races and nothing to a skeleton. Vampires and skeletons are tested first, so eats_food has no
// say for them.
void digest(const object& meal) {
    if (player.is(race_id::vampire)) {
        nourish(meal.pval / 10);
        message_show("Mere victuals hold scant sustenance for a being such as yourself.");
        // Compared after the meal has been counted, so the hint appears only if hunger remains.
        if (player.food < food_normal) message_show("Your hunger can only be satisfied with fresh blood!");
    } else if (player.is(race_id::skeleton)) {
        spill_through_jaws(meal);
    } else if (player_race_row().eats_food) {
        nourish(meal.pval);
    } else {
        message_show("The food of mortals is poor sustenance for you.");
        nourish(meal.pval / 20);
    }
}

}  // namespace

void read_scroll_command(std::optional<item_ref> item) {
    if (player.is(timed::blind)) return message_show("You can't see anything.");
    if (player_unlit()) return message_show("You have no light to read by.");
    if (player.is(timed::confused)) return message_show("You are too confused!");
    item = obtain_item(item, scroll_demand);
    if (!item) return;
    action_cost = cost_of_using(*item);

    const item_in_use text(*item);
    const effect_result result = cause_scroll_effect(text.as_chosen().subtype<scroll>());
    learn_by_use(text, result);
    // A cancelled scroll is kept, though the cost set before its effect is not taken back here.
    if (result != effect_result::cancelled) consume(text);
}

void quaff_potion_command(std::optional<item_ref> item) {
    item = obtain_item(item, potion_demand);
    if (!item) return;
    sound_request(sound::quaff);
    action_cost = cost_of_using(*item);

    const item_in_use drink(*item);
    const potion contents = drink.as_chosen().subtype<potion>();
    const effect_result result = cause_potion_effect(contents);
    // The spilt fluid shatters on the player's own grid in addition to the normal effect; he still
    // gets the whole potion's nourishment.
    if (player.is(race_id::skeleton) && one_in(12)) {
        message_show("Some of the fluid falls through your jaws!");
        shatter_potion_at(projection_source::the_player(), player_position(), contents);
    }
    learn_by_use(drink, result);
    // Runs after learn_by_use, so a potion just recognised already counts as familiar if it is an
    // ingredient.
    taste_ingredients(drink.as_chosen().sval);
    // A potion's pval feeds every race in full, without the reductions that digest makes.
    nourish(drink.as_chosen().pval);
    consume(drink);
}

void eat_food_command(std::optional<item_ref> item) {
    item = obtain_item(item, food_demand);
    if (!item) return;
    sound_request(sound::eat);
    action_cost = full_turn_cost;

    const item_in_use meal(*item);
    // The effect comes before the nourishment, and its result only matters for learning: the food
    // is digested and used up in any case.
    learn_by_use(meal, cause_food_effect(meal.as_chosen().subtype<food>()));
    digest(meal.as_chosen());
    consume(meal);
}

}  // namespace duskmoor
