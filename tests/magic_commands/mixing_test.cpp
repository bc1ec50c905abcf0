/*
 * Mixes pairs of potions and sorts each result into a potion made, potions wasted or an explosion.
 * The fixture writes its own recipe into the game's table, and a test sets the difficulty through
 * the pval of the resulting kind before it mixes. As results are random, rates are checked over
 * hundreds of tries.
 */
#include "magic_commands/mixing.h"

#include "objects/creation.h"
#include "objects/object_list.h"
#include "objects/recipes.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"

namespace duskmoor {
namespace {

/// Water and beer make tea.
class Mixing : public Dungeon {
protected:
    struct tally {
        int made = 0;
        int wasted = 0;
        int exploded = 0;
    };

    Mixing() {
        for (const potion drink : {potion::water, potion::small_beer, potion::marsh_tea, potion::poison})
            define_kind(drink, "Draught");
        tea_recipe = {.first = to_int(potion::small_beer), .second = to_int(potion::water)};
    }

    static void set_difficulty(int pval) { make_object(potion::marsh_tea).kind_record().pval = pval; }

    void mix_water_with(potion other) {
        put_in_pack(make_object(potion::water));
        put_in_pack(make_object(other));
        type("ab");
        mix_potions_command();
        EXPECT_EQ(pack_count, 0);
    }

    tally mix_often(potion other, int times) {
        tally results;
        for (int time = 0; time < times; ++time) {
            // Refilled for every try, so that any loss of hit points comes from this one mixture.
            player.hp = player.max_hp = 2000;
            mix_water_with(other);
            // The pack is empty by now, so an object in the list is the new potion. Failing that,
            // lost hit points mean an explosion, and full ones a waste.
            ++(object_count > 0 ? results.made : player.hp < 2000 ? results.exploded : results.wasted);
            clear_object_list();
        }
        return results;
    }

    // A reference into the game's own table, bound before the constructor body writes the recipe
    // through it.
    potion_recipe& tea_recipe = potion_recipes[to_int(potion::marsh_tea)];
};

TEST_F(Mixing, ARecipeWorksByItsDifficultyAndIsLearned) {
    set_difficulty(50);
    const tally results = mix_often(potion::small_beer, 1000);
    EXPECT_NEAR(results.made, 750, 40);
    EXPECT_NEAR(results.exploded, 10, 9);
    EXPECT_TRUE(tea_recipe.first_known && tea_recipe.second_known);
    EXPECT_EQ(action_cost, 100);
}

TEST_F(Mixing, APairWithoutARecipeMostlyExplodes) {
    const tally results = mix_often(potion::poison, 500);
    EXPECT_EQ(results.made, 0);
    EXPECT_NEAR(results.wasted, 175, 30);
}

TEST_F(Mixing, AnEnormousBlastKillsRatherThanWrapsAround) {
    set_difficulty(360);
    terminal.next_key = [] { return 'n'; };
    // Stops at the first death, as most tries at this difficulty need not succeed or explode
    // alike.
    for (int time = 0; time < 30 && !player_is_dead; ++time) mix_water_with(potion::small_beer);
    EXPECT_EQ(death_cause_text, "carelessly mixing potions");
    // The lowest value of a 16-bit number: the damage stops there instead of wrapping round to
    // positive hit points.
    EXPECT_EQ(player.hp, -32768);
}

TEST_F(Mixing, OnePotionOrAnEscapeCostsNothing) {
    put_in_pack(make_object(potion::water));
    // The first pair of keys backs out of the second choice; the other picks the same potion
    // twice.
    for (const auto keys : {"a\033", "aa"}) {
        type(keys);
        mix_potions_command();
    }
    EXPECT_EQ(last_message(), "You must mix two different potions!");
    EXPECT_EQ(action_cost, 0);
    EXPECT_EQ(pack_count, 1);
}

}  // namespace
}  // namespace duskmoor
