/*
 * Throws and fires objects along a corridor and checks how far they fly, what they cost and whom
 * they hit or offend. Most flights are measured by distance_flown(), which expects a single object
 * on the floor and removes it, so that the next shot starts from a clear level. Weights, dice and
 * bonuses are fixed beforehand to make ranges and wounds exact.
 */
#include "commands/missiles.h"

#include "base/scoped_value.h"
#include "objects/object_list.h"
#include "player/player.h"
#include "support/command_fixture.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

class Missile : public Command {
protected:
    // One row high and 42 grids long inside, which leaves room beyond the longest flight measured
    // here, 26 grids.
    Missile() { draw_level({std::string(44, '#'), "#@" + std::string(41, '.') + "#", std::string(44, '#')}); }

    /// How far east of the player the only object on the floor lies; it is then cleared away.
    static int distance_flown() {
        EXPECT_EQ(object_count, 1);
        const int distance = (*live_objects().begin()).at.x - player_position().x;
        clear_object_list();
        return distance;
    }
};

TEST_F(Missile, ThrowGoesByStrengthAndWeightOrToTheWall) {
    object stones = some(food::meal, 9);
    stones.wgt = 100;
    put_in_pack(stones);
    // Escape at the direction prompt cancels the throw: no energy is spent and the stack stays
    // whole.
    EXPECT_EQ(perform(throw_object_command, "a\033"), 0);
    EXPECT_EQ(inventory[pack_slot(0)].number, 9);

    EXPECT_EQ(perform(throw_object_command, "a6"), 100);
    EXPECT_EQ(said, "You have 8 Meals.");
    EXPECT_EQ(distance_flown(), 4);  // A range of (17 + 20) x 10 / 100, and one more.
    {
        const scoped_value strong(throw_multiplier, 6);
        perform(throw_object_command, "a6");
        EXPECT_EQ(distance_flown(), 8);
    }
    perform(throw_object_command, "a4");
    // The wall lies directly to the west, so the meal drops at the player's feet.
    EXPECT_EQ(distance_flown(), 0);
}

TEST_F(Missile, ShotMultipliesItsDiceAndFliesByTheLauncher) {
    object arrows = some(arrow::plain, 20);
    // One side per die fixes the arrow's roll, here at 1.
    arrows.damage_sides = 1;
    arrows.to_d = 2;
    put_in_pack(arrows);
    EXPECT_EQ(perform(fire_missile_command), 0);
    EXPECT_EQ(said, "You have nothing to fire with.");

    equip(some(launcher::war_bow), slot::bow).to_d = 4;
    player.shots = 2;
    // Two shots a turn halve the cost of 100.
    EXPECT_EQ(perform(fire_missile_command, "a6"), 50);
    EXPECT_EQ(distance_flown(), 26);

    monster& ally = place_monster('a', {1, 5});
    ally.allegiance = monster_allegiance::ally;
    const monster& behind = place_monster('b', {1, 6});
    perform(fire_missile_command, "a6");
    EXPECT_THAT(said, HasSubstr("hits your beast. your beast gets angry!"));
    // Roll, arrow bonus and bow bonus are added before the multiplier of 3: 7 x 3 is 21, leaving
    // 79.
    EXPECT_EQ(ally.hp, 100 - (1 + 2 + 4) * 3);
    // The arrow stops at the first body in its path.
    EXPECT_EQ(behind.hp, 100);
}

TEST_F(Missile, HeavyOrStrangeLauncherTakesNothingButItsOwnAmmunition) {
    // The dagger takes the first pack slot, so the arrows added later are chosen with 'b'.
    put_in_pack(some(sword::dagger));
    object bow = some(launcher::war_bow);
    bow.wgt = 900;
    object& wielded = equip(bow, slot::bow);
    ASSERT_TRUE(player.heavy_bow);
    EXPECT_EQ(perform(fire_missile_command), 0);
    EXPECT_EQ(said, "You have nothing to fire.");

    put_in_pack(some(arrow::plain, 2));
    EXPECT_EQ(perform(fire_missile_command, "b6"), 100);
    // The sval alone decides what the launcher accepts; with this one it refuses the arrow that is
    // left.
    wielded.sval = 77;
    EXPECT_EQ(perform(fire_missile_command), 0);
}

TEST_F(Missile, WandThrownFromTheFloorTakesItsShareOfTheCharges) {
    const object& stack = put_on_floor(wands(3, 10), player_position());
    perform(throw_object_command, "-a6");
    // One wand of three takes 10 / 3 charges, rounded down to 3, and the other two keep 7.
    EXPECT_EQ(stack.pval, 7);
    ASSERT_FALSE(objects_at({1, 12}).empty());
    EXPECT_EQ(objects_at({1, 12}).first()->pval, 3);
}

TEST_F(Missile, PotionShattersOnWallsAndBodiesAndOnlyAHarmfulOneOffends) {
    put_in_pack(known(potion::water, 3));
    perform(throw_object_command, "a6");
    // A potion that ends its flight in the open lands whole; the one thrown north meets the wall
    // at once and breaks.
    EXPECT_EQ(distance_flown(), 11);
    perform(throw_object_command, "a8");
    EXPECT_THAT(said, HasSubstr("shatters!"));

    define_kind(potion::healing, "Healing");
    define_kind(potion::poison, "Poison");
    monster& ally = place_monster('a', {1, 8});
    ally.allegiance = monster_allegiance::ally;
    // Poison must come last, because the ally stays hostile after it.
    for (const potion contents : {potion::healing, potion::poison}) {
        // Emptying the pack puts the new potion in slot 'a'.
        clear_inventory();
        put_in_pack(known(contents));
        perform(throw_object_command, "a6");
        EXPECT_EQ(monster_is_hostile(ally), contents == potion::poison);
    }
    EXPECT_EQ(object_count, 0);
}

}  // namespace
}  // namespace duskmoor
