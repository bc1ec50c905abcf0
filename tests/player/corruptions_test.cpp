/*
 * Adds and removes corruptions, both at fixed positions in the weighted table and by the leanings
 * of a race. Each change acts on player.corruptions and logs messages, so the tests compare the
 * resulting set together with the exact order of the messages.
 */
#include "player/corruptions.h"

#include <gmock/gmock.h>

#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

class Corruptions : public Dungeon {
protected:
    // Walks up the positions until the table yields the wanted corruption, which must therefore
    // have a row, or the loop wouldn't end.
    static int position_of(corruption which) {
        int weight_position = 1;
        while (pick_corruption_row(weight_position) != which) ++weight_position;
        return weight_position;
    }
};

TEST_F(Corruptions, AFixedPositionGetsOneTry) {
    EXPECT_TRUE(add_random_corruption(8));
    // Positions 8 and 9 name the same corruption, so the second attempt finds it present and fails
    // without trying another. Position 7 names a different one, which can't be removed.
    EXPECT_FALSE(add_random_corruption(9));
    EXPECT_THAT(corruption_descriptions(), ElementsAre(" Your gaze is hypnotic."));
    EXPECT_FALSE(remove_random_corruption(7));
    EXPECT_TRUE(remove_random_corruption(9));
    EXPECT_THAT(messages(), ElementsAre("You change!", "Your eyes look mesmerizing...", "You feel normal.",
                                        "You feel oddly normal.", "Your eyes look uninteresting."));

    EXPECT_EQ(pick_corruption_row(194), corruption::sturdy_body);
    // One past the last position falls back to a fixed result and logs the failure.
    EXPECT_EQ(pick_corruption_row(195), corruption::spit_acid);
    EXPECT_EQ(last_message(), "Getting corruption option 195 failed.");
}

TEST_F(Corruptions, ANewOneOustsItsOppositesAndActsAtOnce) {
    const int plain_armour = player.armour_class();
    player.corruptions = {corruption::scales, corruption::rotting_flesh, corruption::warts,
                          corruption::wings};
    add_random_corruption(position_of(corruption::steel_skin));
    // Wings don't conflict with steel skin and stay, while the other three are removed after the
    // new one has been announced.
    EXPECT_EQ(player.corruptions, (corruption_set{corruption::steel_skin, corruption::wings}));
    EXPECT_THAT(messages(), ElementsAre("You change!", "Your skin turns to steel!", "You lose your scales.",
                                        "Your flesh rots no longer.", "You lose your warts."));
    EXPECT_EQ(player.armour_class(), plain_armour + 25);

    cure_all_corruptions();
    EXPECT_EQ(player.armour_class(), plain_armour);
}

TEST_F(Corruptions, ImpsTendToClawsAndThenToAShriek) {
    player.race = race_id::imp;
    int claws = 0;
    int shrieks = 0;
    for (int i = 0; i < 500; ++i) {
        player.corruptions = {};
        add_random_corruption(1);
        ASSERT_EQ(player.corruptions.count(), 1);
        claws += player.has(corruption::claws);
        shrieks += player.has(corruption::shriek);
    }
    // Claws come in about 60% of 500 tries. A shriek takes 60% of the remaining 40%, which is 24%
    // or 120.
    EXPECT_NEAR(claws, 300, 35);
    EXPECT_NEAR(shrieks, 120, 30);

    player.corruptions = {corruption::claws, corruption::shriek};
    // With both favourites present, the position passed in decides.
    add_random_corruption(1);
    EXPECT_TRUE(player.has(corruption::spit_acid));
}

}  // namespace
}  // namespace duskmoor
