/*
 * Casts by typed keys, as a mage from a book and as a mindcrafter from a list of powers, and
 * checks the screen and the effect on a dummy or the player.
 */
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

TEST_F(Game, AMageBrowsesCastsAndRepeatsByKeys) {
    start_as(race_id::florentian, class_id::mage, realm_id::chaos, realm_id::sorcery);
    set_level(30);
    enter_empty_room();
    learn_all_spells();
    const monster& dummy = place_dummy({0, 3});
    const char book = letter_of({object_type::chaos_book, 0});

    press(std::string{'b', book, 'a'});
    EXPECT_TRUE(shows("A dart of raw magic"));
    play("\033");
    EXPECT_FALSE(shows("A dart of raw magic"));

    play(std::string{'m', book, 'a', '6'});
    // A failed cast would leave the dummy unhurt and make the damage check below meaningless.
    ASSERT_FALSE(was_told("You failed"));
    // Copied, because dummy refers to the living monster, whose hit points the repeated cast
    // lowers further.
    const int hit_points = dummy.hp;
    EXPECT_NEAR(1000 - hit_points, 20, 12);
    play("n");
    EXPECT_LT(dummy.hp, hit_points);
}

TEST_F(Game, AMindcrafterReachesHisPowersByTheCastKey) {
    start_as(race_id::florentian, class_id::mindcrafter);
    set_level(30);
    enter_empty_room();
    press("m*");
    EXPECT_TRUE(shows("l) Telekinetic Wave"));
    play("g");
    EXPECT_TRUE(player.is(timed::shielded));
}

}  // namespace
}  // namespace duskmoor
