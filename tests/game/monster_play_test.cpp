/*
 * Puts an archer eight columns away on the player's row and passes forty turns, in which it has to
 * shoot, walk up and bite.
 */
#include "monsters/monster.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

TEST_F(Game, MonsterShootsClosesInAndBites) {
    start_as_warrior();
    set_level(20);
    enter_empty_room();
    monster& archer = place_dummy({0, 8}, "B:BITE:HURT:1d1 \n S:1_IN_2 | ARROW_1");
    // Otherwise the dummy would stay where it was placed.
    race_of(archer).flags.clear(race_flag::NEVER_MOVE);
    pass_turns(40);

    EXPECT_EQ(archer.distance, 1);
    EXPECT_TRUE(was_told("The dummy fires an arrow."));
    EXPECT_TRUE(was_told("The dummy bites you."));
}

}  // namespace
}  // namespace duskmoor
