#include <gmock/gmock.h>

#include "base/options.h"
#include "base/savefile_path.h"
#include "game/game_start.h"
#include "player/pending_work.h"
#include "support/game_fixture.h"
#include "world/cheat_marks.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

TEST_F(Game, NewCharacterStandsInTheTown) {
    start_as_warrior();
    EXPECT_TRUE(in_town());
    EXPECT_EQ(game_turn, 1);
    EXPECT_THAT(screen_text(), HasSubstr("@"));
    EXPECT_THAT(screen_row(23), HasSubstr("Town"));

    const std::string first_screen = screen_text();
    start_as_warrior();
    EXPECT_EQ(screen_text(), first_screen) << "the same seed and keys give the same game";

    start_as(race_id::vampire, class_id::mage);
    EXPECT_EQ(game_turn, 50001);
}

TEST_F(Game, SceneCanBeSet) {
    start_as(race_id::elf, class_id::mage, realm_id::chaos, realm_id::death);
    set_level(20);
    learn_all_spells();
    enter_empty_room();
    const monster& dummy = place_dummy();
    const char wand = give(wand::magic_missile);

    EXPECT_EQ(dummy.hp, 1000);
    EXPECT_THAT(screen_text(), HasSubstr(".@d."));
    EXPECT_EQ(inventory[pack_slot(wand - 'a')].pval, 10);
}

}  // namespace
}  // namespace duskmoor
