/*
 * Tests where a dropped object ends up: joined to a like stack, on a nearby square, or lost. Small
 * drawn maps limit the free floor, and successive drops use it up until the next one has nowhere
 * to go. For artefacts the created mark matters too, since it must be cleared when the object is
 * lost and kept otherwise.
 */
#include "objects/dropping.h"

#include "base/options.h"
#include "data/artefact.h"
#include "support/objects_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

TEST_F(Objects, DropJoinsItsLikeOrTakesTheNearestFreeFloorInSight) {
    options.testing_stack = false;
    // The square left of the inner wall is as near to the player as '2', but out of sight, and
    // must stay empty.
    draw_level({"#######",  //
                "#.#@12#",  //
                "#######"});
    settle_object_near(some(food::meal), set_down_gently, spot('@'));
    EXPECT_THAT(messages(), testing::IsEmpty());
    settle_object_near(some(food::meal), never_breaks, spot('@'));
    EXPECT_EQ(last_message(), "You feel something roll beneath your feet.");
    settle_object_near(some(chest), never_breaks, spot('@'));
    settle_object_near(some(sword::dagger), never_breaks, spot('@'));

    EXPECT_THAT(names_at(spot('@')), ElementsAre("2 Meals"));
    EXPECT_THAT(names_at(spot('1')), ElementsAre("a Chest"));
    EXPECT_THAT(names_at(spot('2')), ElementsAre("a Dagger (1d4)"));

    // Arrows match none of the three stacks and no visible square is free, so they are lost and
    // the count stays at three.
    settle_object_near(some(arrow::plain, 5), never_breaks, spot('@'));
    EXPECT_EQ(last_message(), "The Arrows disappear.");
    EXPECT_EQ(object_count, 3);
}

TEST_F(Objects, ArtefactNeitherBreaksNorIsLostWhileTheLevelHasRoom) {
    options.testing_stack = false;
    draw_level({"##########",  //
                "#@######1#",  //
                "##########"});
    // A breakage chance of 100 destroys the ordinary dagger, which shows that the artefact below
    // survives the same chance by its nature.
    settle_object_near(some(sword::dagger), 100, spot('@'));
    EXPECT_EQ(last_message(), "The Dagger disappears.");

    put_on_floor(some(chest), spot('@'));
    object relic = some(sword::dagger);
    relic.name1 = artefact_id::brutus;
    artefact_table[relic.name1].created = 1;
    // The chest holds the player's square, so the relic has to go to '1', seven squares away
    // behind walls.
    settle_object_near(relic, 100, spot('@'));
    EXPECT_THAT(names_at(spot('1')), ElementsAre("a Dagger (1d4)"));
    EXPECT_EQ(artefact_table[relic.name1].created, 1);

    // Now both floor squares are taken. The relic is lost, and its mark is cleared so that it can
    // be made again.
    settle_object_near(relic, never_breaks, spot('@'));
    EXPECT_EQ(artefact_table[relic.name1].created, 0);
}

TEST_F(Objects, ArtefactThatFindsTheListFullCanBeMadeAgain) {
    fill_object_list({1, 1});
    object relic = some(sword::dagger);
    relic.name1 = artefact_id::brutus;
    artefact_table[relic.name1].created = 1;

    settle_object_near(relic, never_breaks, player_position());
    EXPECT_THAT(messages(), ElementsAre("Too many objects!", "The Dagger disappears."));
    EXPECT_EQ(artefact_table[relic.name1].created, 0);
}

}  // namespace

}  // namespace duskmoor
