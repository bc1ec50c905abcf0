/*
 * Plays debug commands as keystrokes in a running game and checks what they do to the global
 * state: the player, the monsters, the objects and the artefact table. debug() builds the keys,
 * and the Debugging fixture puts a mage in an empty room with the option already set. Commands
 * joined in one play() run in turn on the same state, so their order matters, and a test that
 * needs a clear room calls enter_empty_room() again.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/inscriptions.h"
#include "base/options.h"
#include "base/text/format.h"
#include "data/artefact.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "objects/inventory.h"
#include "objects/new_magic.h"
#include "objects/object_list.h"
#include "player/spells_known.h"
#include "player/targeting.h"
#include "support/game_fixture.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

/// The keys that begin a debug command, with a count if that is not 0.
std::string debug(std::string_view keys, int count = 0) {
    // debug("C", 150) gives "0150", then control-A, then "C". A count of 0 leaves the prefix out,
    // so it cannot be typed through this function.
    return (count == 0 ? "" : format_text("0%d", count)) + "\001" + std::string(keys);
}

class Debugging : public Game {
protected:
    void SetUp() override {
        start_as(race_id::florentian, class_id::mage);
        enter_empty_room();
        options.debug_mode = true;
    }

    // Counts things and not stacks, so ten arrows in one stack add 10.
    static int things_on_floor() {
        int count = 0;
        for (const object& item : live_objects()) count += item.number;
        return count;
    }
};

TEST_F(Game, DebugCommandsAreOutOfReachUntilTheOptionIsSet) {
    start_as_warrior();
    play("\001");
    EXPECT_EQ(screen_row(0), "Type '?' for help.");

    // No debug command has the key y. Being told so shows that the keys now reach the debug
    // commands, where before they gave the hint about help.
    play("=C-y\033\033" + debug("y"));
    EXPECT_EQ(last_message(), "That is not a valid wizard command.");
}

TEST_F(Debugging, EveryCommandIsHarmlessWithAnyCountAndTakesNoTime) {
    const int turn = game_turn;
    for (const char command : std::string_view("\"-012?ACHMNSZ_abcdefghiklmnoprstvwxz")) {
        for (const int count : {0, 150, 699, 9999}) {
            // These five are still played without a count.
            if (count != 0 && str_contains("gvsAS", {&command, 1})) continue;
            // The escapes leave whatever menu or prompt the command has opened, so that the next
            // one starts from the command line.
            play(debug({&command, 1}, count) + "\033\033\033\033\033\033");
            EXPECT_THAT(last_message(), testing::Not(HasSubstr("not a valid"))) << command;
        }
    }
    EXPECT_EQ(game_turn, turn);

    // Control-S saves. Opening the savefile again shows that the state left by all these commands
    // can be written and read back.
    play("\023");
    reopen_savefile();
    play("\033");
    EXPECT_EQ(player.gold, 12'345'678);
}

TEST_F(Debugging, CharacterIsEditedWithinItsLimits) {
    // The answers go to the prompts in turn: 999 becomes 118, 1 becomes 3, four empty answers keep
    // the other stats, and -5 gold becomes 0.
    play(debug("e999\r1\r\r\r\r\r-5\r1000\r"));
    EXPECT_EQ(player.stat_cur[stat_id::strength], 118);
    EXPECT_EQ(player.stat_max[stat_id::intelligence], 3);
    EXPECT_EQ(player.gold, 0);
    EXPECT_EQ(player.level, 1);

    play(debug("a") + debug("x"));
    EXPECT_EQ(player.exp, 2001);
    // A count is added as it stands, 2001 + 9 = 2010. The escape after 20 leaves the remaining
    // prompts.
    play(debug("x", 9) + debug("e20\r\033") + debug("1"));
    EXPECT_EQ(player.exp, 2010);
    EXPECT_EQ(player.stat_max[stat_id::strength], 20);
    EXPECT_EQ(spells_learned.count(), 64);

    play(debug("M", 1));
    EXPECT_EQ(player.corruptions.count(), 1);
    play(debug("-", 1));
    EXPECT_TRUE(player.corruptions.none());
}

TEST_F(Debugging, JumpStaysWithinTheDungeonAndLandsSafelyInTown) {
    options.auto_scum = false;
    play(debug("j", 300));
    EXPECT_EQ(current_depth, 128);

    arrival_mode = arrival::in_place;
    set_player_position({1, 1});
    // The depth is typed at the prompt because debug() would put a 0 before the minus sign.
    // Arrival in place would keep the player at {1, 1}, so the jump has to find an open grid.
    play(debug("j-4\r"));
    EXPECT_TRUE(in_town());
    EXPECT_NE(player_position(), (position{1, 1}));
    EXPECT_TRUE(grid_is_open(player_position()));
}

TEST_F(Debugging, MonstersAreSummonedZappedAndWalledOut) {
    // The race's number outlives the monster and later serves as the count for N.
    const race_index dummy = place_dummy({0, 3}, "I:110:1:250d120:20:0:0").race;
    play(debug("z6"));
    EXPECT_EQ(live_monster_count, 0);

    play(debug("N", dummy));
    ASSERT_EQ(live_monster_count, 1);
    EXPECT_TRUE(monster_sides_with_player(*live_monsters().begin()));
    play(debug("0"));
    EXPECT_EQ(live_monster_count, 0);
    for (const position at : neighbours(player_position())) EXPECT_TRUE(is_permanent_wall(feature_at(at)));

    enter_empty_room();
    play(debug("s") + debug("H"));
    EXPECT_GT(live_monster_count, 2);
    play(debug("Z"));
    EXPECT_EQ(live_monster_count, 0);

    // The distances are set by hand and differ from where the dummies stand, so the stored figure
    // decides: 20 is within reach, 21 is not.
    place_dummy({0, 4}).distance = 20;
    place_dummy({0, 5}).distance = 21;
    play(debug("Z"));
    EXPECT_EQ(live_monster_count, 1);
}

TEST_F(Debugging, ObjectsAreMadeByNumberAndFromTheMenus) {
    play(debug("C", 150) + debug("C") + debug("ca~") + debug("c~"));
    EXPECT_EQ(things_on_floor(), 0);

    play(debug("C", to_int(artefact_id::durendal)));
    EXPECT_TRUE((*live_objects().begin()).is(artefact_id::durendal));
    // An artefact made this way is not marked as created.
    EXPECT_EQ(artefact_table[artefact_id::durendal].created, 0);

    enter_empty_room();
    press(debug("ct"));
    // The screen is read while the menu is still open, so that its [A] line can be compared with
    // what A then makes.
    const std::string menu = screen_text();
    play("A");
    EXPECT_THAT(menu, HasSubstr("[A] " + (*live_objects().begin()).kind_record().name()));

    play(debug("g") + debug("v", 2));
    EXPECT_EQ(object_count, 4);

    enter_empty_room();
    play(debug("c") + "R*R\033");
    EXPECT_EQ(things_on_floor(), 1);
    play(debug("S") + debug("A"));
    EXPECT_EQ(things_on_floor(), 1 + 107 + 13);
}

TEST_F(Debugging, ArtefactThatCostsNothingIsMadeWorthless) {
    // The artefact is looked up by its cost, so the test names no record; the ASSERT guards the
    // use of the iterator.
    const auto worthless = std::ranges::find_if(ordinary_artefact_ids, [](artefact_id id) {
        return artefact_table[id].is_defined() && artefact_table[id].cost == 0;
    });
    ASSERT_NE(worthless, std::ranges::end(ordinary_artefact_ids));
    play(debug("C", to_int(*worthless)));
    EXPECT_TRUE((*live_objects().begin()).is_broken());
}

TEST_F(Debugging, ExpressionsAreAnsweredInTurnAndABadOneEnds) {
    // At level 1 the answer 13 is 12 + 1, so 2d6 counts as its highest roll.
    play(debug("2dam: 2d6+PLEV; rad: 9/3\r") + debug("2#\r"));
    EXPECT_TRUE(was_told("Answer for dam is: 13"));
    EXPECT_TRUE(was_told("Answer for rad is: 3"));
}

TEST_F(Debugging, EditorKeepsFiguresInRangeAndTheWeightRight) {
    const char letter = give(arrow::plain, 10);
    const object& arrows = inventory[pack_slot(letter - 'a')];
    const int weight_before = carried_weight;
    const std::string edit = debug("o") + letter;

    play(edit + "q50\r\033");
    EXPECT_EQ(arrows.number, 10);

    // The first edit ended in an escape and changed nothing; this one ends in `a` and is kept.
    // Going from 10 to 50 arrows adds the weight of 40, and 99999 stops at 32767.
    play(edit + "q50\rt\r\r99999\r-3\r255\ra");
    EXPECT_EQ(carried_weight, weight_before + 40 * arrows.wgt);
    EXPECT_EQ(arrows.to_h, 32767);
    EXPECT_EQ(arrows.to_d, -3);
    EXPECT_FALSE(arrows.is_ego());
}

TEST_F(Debugging, RerolledFloorObjectStaysInItsPile) {
    add_object_to_grid(make_object(potion::detonation), player_position());
    // The arrow is added last and lies on top, where `-a` picks it. The reference must still show
    // the rerolled object, so the reroll has to happen in place.
    const object& top = *add_object_to_grid(make_object(arrow::plain), player_position());
    play(debug("o-a") + "reaa");
    EXPECT_GT(top.to_h, 0);
    EXPECT_EQ(top.at, player_position());
    EXPECT_EQ(objects_at(player_position()).size(), 2);
}

TEST_F(Debugging, StatisticsLeaveNoTrace) {
    const char letter = give(*artefact_from_record(artefact_id::durendal));
    const auto artefacts_before = artefact_table;
    const int rating_before = level_rating;
    // Handles are given out in sequence, so the next new text getting last + 1 shows that the
    // rolls left no inscription behind.
    const inscription_handle last = inscription_intern("before the rolls");

    play(debug("o") + letter + "se\033\033");
    EXPECT_TRUE(was_told("Rolls: 100001, Matches: "));
    EXPECT_TRUE(artefact_table == artefacts_before);
    EXPECT_EQ(level_rating, rating_before);
    EXPECT_EQ(inscription_intern("after the rolls"), last + 1);
}

}  // namespace
}  // namespace duskmoor
