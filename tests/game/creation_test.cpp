/*
 * Plays through character creation by feeding keys to a scripted terminal, then checks the screen
 * and the player record. The helpers take a plan of race, class, realms and sign, type the keys
 * for it, and stop either after the identity questions or in the town. A test's options are set
 * and folded before creation begins. Later steps build on the state left by earlier keys, so the
 * order of the answers within a test matters.
 */
#include <gmock/gmock.h>

#include "base/option_table.h"
#include "base/options.h"
#include "base/savefile_path.h"
#include "base/text/format.h"
#include "objects/stores/store.h"
#include "player/creation/birth_rolls.h"
#include "player/creation/identity.h"
#include "player/tables/classes.h"
#include "player/tables/spells.h"
#include "player/tables/starting_kits.h"
#include "support/game_fixture.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

// Counts single things, not stacks: a stack of five scrolls adds 5. Worn items count along with
// the pack.
int carried(kind_key kind) {
    int count = 0;
    for (const object& item : carried_items()) count += item.is(kind) ? item.number : 0;
    return count;
}

class Creation : public Game {
protected:
    // Leaves creation just after the identity questions, where stats are bought or rolled; what
    // the tests press next relies on that.
    void answer_identity(const character_plan& plan = {}) {
        begin_creation();
        press(identity_keys(plan));
    }

    void expect_to_reach_town(const character_plan& plan) {
        SCOPED_TRACE(format_text("race %d, realms %d and %d", to_int(plan.race), to_int(plan.realm1),
                                 to_int(plan.realm2)));
        // A failed assertion below leaves only this helper, so the calling loop goes on to its
        // next plan. The trace tells which one failed.
        start_as(plan);
        ASSERT_TRUE(player.is(plan.race) && player.is(plan.vocation) && player.is(plan.sign));
        ASSERT_TRUE(player.realm1 == plan.realm1 && player.realm2 == plan.realm2);
        EXPECT_TRUE(in_town() && grid_is_open(player_position()));
        EXPECT_GT(player.hp, 0);

        // Three things of the class; two kinds of scroll, food and a lantern; a Vampire's scrolls in place of
        // that.
        EXPECT_EQ(pack_count + equipment_count, player.is(race_id::vampire) ? 8 : 7);
        for (const object& item : carried_items()) EXPECT_TRUE(item.is_known());
        // A realm that was studied must come with exactly one copy of its first book.
        for (const realm_id realm : {player.realm1, player.realm2}) {
            EXPECT_TRUE(realm == realm_id::none || carried({book_type_of(realm), 0}) == 1);
        }
    }
};

// The base fixture is already a test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class EveryClass : public Creation, public testing::WithParamInterface<class_id> {};

// Puts in a single "none" where there is no choice, so that the nested loops still run once for a
// class without realms.
std::vector<realm_id> or_none(std::vector<realm_id> realms) {
    return realms.empty() ? std::vector{realm_id::none} : realms;
}

/// The races take the pairs of realms in turn, and the humans the signs, until all have had theirs.
TEST_P(EveryClass, ReachesTheTownWithEveryRaceAndRealm) {
    std::vector<character_plan> studies;
    for (const realm_id first : or_none(first_realm_choices(GetParam()))) {
        for (const realm_id second : or_none(second_realm_choices(GetParam(), first))) {
            studies.push_back({.vocation = GetParam(), .realm1 = first, .realm2 = second});
        }
    }

    // Runs as many rounds as the longer of the two lists, and the shorter one starts again by the
    // remainder: with 3 studies, round 4 takes study 1.
    for (int i = 0; i < std::max<int>(race_count, studies.size()); ++i) {
        character_plan plan = studies[i % studies.size()];
        plan.race = race_id{i % race_count};
        // The replacement comes before the sign is picked, so the rule for signs is applied to the
        // race that is really played.
        if (plan.race == race_id::afflicted) plan.race = race_id::florentian;
        if (plan.race < race_id::afflicted) plan.sign = sign_id{i % sign_count};
        expect_to_reach_town(plan);
    }
}

INSTANTIATE_TEST_SUITE_P(Creation, EveryClass, testing::ValuesIn(enum_values<class_id, class_count>()));

TEST_F(Creation, KitSuitsRaceAndRealm) {
    start_as(race_id::nordic, class_id::warrior);
    EXPECT_EQ(carried(ring::lasting_strength), 1);
    EXPECT_EQ(carried(ring::courage), 0);
    EXPECT_EQ(inventory[slot::light].pval, 15000);
    EXPECT_GE(carried(food::meal), 3);
    EXPECT_GT(store_list[store_kind::general].stock_count, 0);
    EXPECT_EQ(store_list[store_kind::home].stock_count, 0);
    EXPECT_NE(quest_table[1].race, 0);

    // A second character is created in the same game, so these checks also show that the first
    // one's kit is gone.
    start_as(race_id::vampire, class_id::rogue, realm_id::death);
    EXPECT_TRUE(inventory[slot::weapon].is(ego_id::poison_brand));
    EXPECT_TRUE(inventory[slot::light].empty());
    EXPECT_EQ(carried(food::meal), 0);
    EXPECT_GE(carried(scroll::satisfy_hunger), 2);

    start_as(race_id::devilspawn, class_id::warrior);
    EXPECT_EQ(player.corruptions.count(), 1);
}

TEST_F(Creation, MenusWrapAndRefuseWrongKeys) {
    options.ring_bell = true;
    fold_options();
    begin_creation();
    // The first key is unknown and rings the bell; the second moves up from the top entry and
    // wraps round to the bottom one.
    press("x8");
    EXPECT_EQ(terminal.bells_rung, 1);
    EXPECT_TRUE(shows(">Gentleman"));

    press("\r");
    answer("What is your genus, Sir?", "x2\r888");
    EXPECT_TRUE(shows(">Gnome") && shows("STR: -1, INT: 2, DEX: 2, CON: 1, CHA: -2") &&
                shows("Hite dice: 8"));

    press("\r");
    answer("(Warrior)", "22\r");
    answer("What realm will you master, Priest?", "*x");
    EXPECT_TRUE(shows("Miracles") && shows("Death") && !shows("Sorcery")) << "'*' only moves the cursor here";
    EXPECT_EQ(terminal.bells_rung, 2);

    // Starting over returns to the first question and clears the race already chosen.
    press("S");
    EXPECT_TRUE(shows(">Lady"));
    EXPECT_EQ(player.race, race_id{});

    press("\r\r2");
    EXPECT_TRUE(shows("DEX: 1, CHA: 1"));
    press("8");
    // An entry with fewer lines of description must wipe what the one before it had drawn.
    EXPECT_FALSE(shows("DEX: 1")) << "nothing is left of the last entry";

    // Quitting from a menu leaves no message behind.
    press("Q");
    EXPECT_TRUE(game.has_quit() && !game.quit_text());
}

TEST_F(Creation, StartingOverAtTheFirstQuestionQuits) {
    // Messages now wait for a key from the test, so it can see the text before the space dismisses
    // it.
    terminal.dismisses_more = false;
    begin_creation();
    press("S");
    answer("Autoroller disabled for now. ( Quitting )", " ");
    EXPECT_TRUE(game.has_quit());
}

TEST_F(Creation, SomeRacesHaveOneSex) {
    terminal.dismisses_more = false;
    begin_creation();
    press("2\r22\r22\r");
    answer("does not support demon cross-dressers", " ");
    // The character began as a Sir, and the question now says Lady: the race has changed the sex
    // after its message. The second half goes the opposite way.
    answer("What is your vocation, Lady?", "S\r2\r22\r");
    answer("does not support leprechaun cross-dressers", " ");
    EXPECT_TRUE(shows("What is your vocation, Sir?"));
}

TEST_F(Creation, PointsMustBeSpentExactly) {
    answer_identity();
    EXPECT_EQ(player.level, 1);
    // Strength climbs from 8 and stops at 17, so the tenth press is lost. Six steps at 1 point and
    // three at 2 cost 12, which leaves 22, and escape is refused while points remain.
    answer("[34 points left", "ssssssssss\033");
    EXPECT_EQ(player.stat_max[stat_id::strength], 17);

    answer("[22 points left", "dddddddddcccccci");
    // Two steps of intelligence leave 1 point, and constitution at 2 points is still sold, giving
    // -1. The last key buys nothing once the total is below zero.
    answer("[3 points left", "iicw");
    // Escape is refused in debt as well. Lowering constitution from 15 to 14 returns 2 points, and
    // the last one then goes to wisdom, so zero is accepted.
    answer("[-1 points left", "\033C");
    answer("[1 points left", "w\033");
    EXPECT_TRUE(shows("['r' to reroll, 'h' for History, or ESC to accept]"));
    EXPECT_EQ(player.stat_max, (stat_values{{17, 11, 9, 17, 14, 8}}));
}

TEST_F(Creation, WithoutMaximiseModeStatsAreBoughtBeyondEighteen) {
    options.maximise_mode = false;
    fold_options();
    answer_identity({.vocation = class_id::mindcrafter});
    press(std::string(20, 'w'));
    // Past 18 a step is worth ten: 18, 28, 38, 48, 58. The six presses left over change nothing.
    EXPECT_EQ(player.stat_max[stat_id::wisdom], 58);
    answer("[8 points left", std::string(20, 'W'));  // 6 at 1, 4 at 2 and 4 at 3 were spent.
    EXPECT_EQ(player.stat_max[stat_id::wisdom], 3);
    // Going below the starting 8 pays as well: the five steps from 8 to 3 add 5 to the original
    // 34. The twentieth press finds the stat already at its least.
    EXPECT_TRUE(shows("[39 points left"));
}

TEST_F(Creation, PreviousRollCanBeTakenBack) {
    options.spend_points = false;
    fold_options();
    answer_identity();
    const player_record first = player;
    // There is no earlier roll yet, so the key must leave the stats alone.
    press("p");
    EXPECT_EQ(player.stat_max, first.stat_max);

    press("r");
    const player_record second = player;
    // If both rolls were equal, the checks below could not tell which one is in force.
    ASSERT_NE(second.stat_max, first.stat_max);
    answer("'p' for prev", "p");
    EXPECT_EQ(player.stat_cur, first.stat_max);
    EXPECT_EQ(player.gold, first.gold);
    // Stats and gold are taken back, but the birthday of the newer roll stays.
    EXPECT_EQ(player.birthday, second.birthday);

    // Taking back swaps the two rolls, so a second press returns to the newer one.
    press("ph");
    EXPECT_EQ(player.stat_cur, second.stat_max);
    EXPECT_TRUE(shows("'h' for Misc."));
}

TEST_F(Creation, AutorollerMeetsTheMinima) {
    options.use_autoroller = true;
    fold_options();
    answer_identity();
    answer("STR: (Max of 22):", "23\r");
    press("22\r\033\r17\r-5\r");
    answer("Enter minimum values", "\r");

    EXPECT_TRUE(shows("'r' to reroll"));
    // The prompt counts strength up to 22 while the record holds 17, so the two are not on the
    // same scale.
    EXPECT_EQ(player.stat_max[stat_id::strength], 17);
    EXPECT_GE(player.stat_max[stat_id::dexterity], 15);
}

TEST_F(Creation, TheNameIsAskedForOnTheMainPage) {
    answer_identity();
    // The roll is accepted from the history page, yet the name must be asked with the main page
    // drawn.
    press(point_buy_keys(class_id::warrior) + "h\033");
    EXPECT_TRUE(shows("Enter your player's name") && shows("Social Class"));
}

TEST_F(Creation, StartingOverForgetsTheSavefileOfTheAbandonedName) {
    answer_identity();
    press(point_buy_keys(class_id::warrior) + "\033");
    answer("Enter your player's name", "Lost\r");
    // The path follows the name as soon as it is entered, so starting over has an old path to
    // replace.
    EXPECT_THAT(savefile_path, HasSubstr("Lost"));

    // Going back asks for everything again, so the identity and the points are typed a second time
    // before the new name.
    press("S" + identity_keys({}) + point_buy_keys(class_id::warrior) + "\033Kept\r");
    EXPECT_THAT(savefile_path, testing::EndsWith("Kept"));
}

}  // namespace
}  // namespace duskmoor
