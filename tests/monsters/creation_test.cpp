/*
 * Checks how monsters come into a level: which race is drawn for a depth, who answers a summons,
 * which grids accept a newcomer, and what groups, escorts, breeding, themes and quests add. Cases
 * define a few bare races, call one creation function and then read the shared monster list, the
 * race counters or the drawn level. Slot 1 is the first monster made on a fresh level, and
 * last_created_monster names the latest. Random choices are repeated many times, with the level
 * emptied between trials where a leftover would get in the way.
 */
#include "monsters/creation.h"

#include <map>
#include <set>

#include "base/text/format.h"
#include "monsters/population.h"
#include "monsters/race_choice.h"
#include "monsters/summoning.h"
#include "support/dungeon_fixture.h"
#include "world/geometry.h"
#include "world/level.h"
#include "world/quests.h"

namespace duskmoor {
namespace {

class MonsterCreation : public Dungeon {
protected:
    // Puts the level line in front of the extra ones, so a case spells out just the flags it cares
    // about, and hands back the index that the creation functions take.
    static race_index define(char letter, int level, std::string_view lines = "",
                             std::string_view name = "beast") {
        return index_of(define_race(letter, name, format_text("W:%d:1:0:1\n%s", level, lines)));
    }

    /// The symbols of all races that many draws bring, in order.
    static std::string drawn_symbols(int depth, int level) {
        // The depth stays changed after the call, so later steps of a case run at the depth given
        // here.
        current_depth = depth;
        std::set<char> symbols;
        for (int draw = 0; draw < 1000; ++draw) {
            // Index 0 means that no race fits, and such draws add nothing. The result is therefore
            // empty when nothing can come. The set sorts by character, so capitals stand before
            // small letters.
            if (race_index race = choose_race_for_level(level))
                symbols.insert(monster_race_table[race].default_char);
        }
        return {symbols.begin(), symbols.end()};
    }

    static int alive(race_index race) { return monster_race_table[race].alive; }
};

TEST_F(MonsterCreation, EachDepthDrawsItsOwnRaces) {
    const std::map<char, int> levels{{'t', 0}, {'a', 1}, {'b', 5}, {'c', 6}, {'d', 12}, {'e', 27}, {'f', 60}};
    for (const auto& [letter, level] : levels) define(letter, level);
    define('n', 1, "F:NO_SPAWN");
    // A race with no place left for a living member must not be drawn, just as one marked NO_SPAWN
    // must not. Neither letter appears in the results below.
    monster_race_table[define('U', 1, "F:UNIQUE")].max_alive = 0;

    EXPECT_EQ(drawn_symbols(0, 0), "t");
    EXPECT_EQ(drawn_symbols(3, 3), "ab");  // 'b' by the rare boost alone.
    // Depth and level act separately: at depth 5 a level of 40 lets in 'e' of level 27, while 'c'
    // and 'd' of levels 6 and 12 stay out.
    EXPECT_EQ(drawn_symbols(5, 40), "abe");
    EXPECT_EQ(drawn_symbols(12, 40), "d");
    EXPECT_EQ(drawn_symbols(13, 13), "");
    EXPECT_EQ(drawn_symbols(30, 30), "e");
}

TEST_F(MonsterCreation, DrawsLeanTowardsTheDeeperRace) {
    define('a', 1);
    const race_index deep = define('b', 2);
    int deep_draws = 0;
    for (int draw = 0; draw < 10000; ++draw) deep_draws += choose_race_for_level(2) == deep;
    // Both races are equally likely in one draw, but the deeper of several is kept. The sum takes
    // one draw in 40 percent of cases, two in 50 and three in 10, where the deeper race turns up
    // with chances 1/2, 3/4 and 7/8. That makes 2000 + 3750 + 875 = 6625.
    EXPECT_NEAR(deep_draws, 4000 / 2 + 5000 * 3 / 4 + 1000 * 7 / 8, 150);
}

TEST_F(MonsterCreation, SummonKindsPickTheirRaces) {
    const race_index races[] = {
        define('a', 1, "F:ANIMAL"),
        define('C', 1, "F:ANIMAL | EVIL"),
        define('D', 1, "F:DRAGON | UNIQUE"),
        define('E', 1, "", "Fire elemental"),
        define('s', 1, "F:UNDEAD | NO_SPAWN", "Screaming skull of Fury"),
    };
    // Several kinds shut out races that seem to fit: the evil 'C' is an animal but not a natural
    // one, the unique 'D' answers as a high dragon but not as a dragon, and the NO_SPAWN 's'
    // answers to its own kind but not to undead.
    const std::pair<summon_type, std::string> cases[] = {
        {summon_type::any, "aCDEs"},         {summon_type::any_no_uniques, "aCE"},
        {summon_type::animal, "aC"},         {summon_type::natural_animal, "a"},
        {summon_type::hound, "C"},           {summon_type::dragon, ""},
        {summon_type::high_dragon, "D"},     {summon_type::unique, "D"},
        {summon_type::elemental, "E"},       {summon_type::undead, ""},
        {summon_type::screaming_skull, "s"}, {summon_type::nothing, ""},
    };
    for (const auto& [kind, expected] : cases) {
        // The filter takes just a race and reads the wanted kind from this global, so it has to be
        // set first.
        summon_kind = kind;
        std::string accepted;
        for (race_index race : races) {
            if (race_filter_summon_kind(race)) accepted += monster_race_table[race].default_char;
        }
        EXPECT_EQ(accepted, expected) << to_int(kind);
    }
}

TEST_F(MonsterCreation, SummonsComeCloseAndLeaveNoFilterBehind) {
    const race_index ant = define('a', 1);
    define('b', 1);

    ASSERT_TRUE(summon_allied_kind_near(player_position(), 1, summon_type::ant, false));
    EXPECT_EQ(monster_list[1].race, ant);
    EXPECT_EQ(monster_list[1].distance, 1);
    EXPECT_TRUE(monster_sides_with_player(monster_list[1]));
    EXPECT_FALSE(summon_kind_near(player_position(), 1, summon_type::hydra));
    // Both races can be drawn again, so neither the summons that worked nor the one that found no
    // hydra left its filter in force.
    EXPECT_EQ(drawn_symbols(1, 1), "ab");

    // Neither grid beside the player can hold a monster, so even a summons open to any race fails.
    draw_level({"#####", "#;@;#", "#####"});
    EXPECT_FALSE(summon_kind_near(player_position(), 1, summon_type::any));
}

TEST_F(MonsterCreation, HexFindsASkullAmongTheShippedRaces) {
    use_shipped_data();
    ASSERT_TRUE(summon_skull_near(player_position()));
    EXPECT_THAT(race_of(monster_list[1]).name(), testing::HasSubstr("Screaming skull"));
    EXPECT_TRUE(monster_is_hostile(monster_list[1]));
}

TEST_F(MonsterCreation, ThemeBringsFourWanderersInTen) {
    const race_index spider = define('S', 1);
    define('b', 1);
    level_theme = summon_type::spider;
    int spiders = 0;
    for (int trial = 0; trial < 1000; ++trial) {
        ASSERT_TRUE(create_random_monster_away(3, false));
        spiders += monster_list[last_created_monster].race == spider;
        // Empties the level after each trial, or a thousand arrivals would fill it and creation
        // would start to fail.
        for (monster& creature : live_monsters()) remove_monster(creature);
    }
    // Half of the others are spiders by chance.
    EXPECT_NEAR(spiders, 400 + 600 / 2, 50);
}

TEST_F(MonsterCreation, OnlyFitGridsTakeAMonster) {
    draw_level({"#########", "#@b#;~+.#", "#########"});
    const race_index walker = define('w', 1);
    const race_index flier = define('f', 1, "F:FLIGHT");
    // Grown by one, the area also covers positions outside the level, which must be refused
    // without harm. The walker gets only the open floor; the '~' is still free afterwards for the
    // flier.
    for (position grid : grids_in(level_bounds().grown(1))) create_monster_at(grid, walker);
    EXPECT_TRUE(create_monster_at(spot('~'), flier));
    EXPECT_EQ(level_picture()[1], "#@b#;f+w#");
}

TEST_F(MonsterCreation, SleepAndSpeedVaryWithinTheirBounds) {
    struct range {
        int speed, slowest, fastest;
    };
    // The rolled speed stays within 0 and 199: a race at 199 can come out slower but not faster,
    // and one at 0 not below it.
    for (const auto& [speed, slowest, fastest] : {range{110, 100, 120}, {0, 0, 100}, {199, 197, 199}}) {
        const race_index race = define('a', 1, format_text("I:%d:1:2d4:20:0:10", speed));
        std::set<int> speeds, sleeps;
        for (int trial = 0; trial < 2000; ++trial) {
            ASSERT_TRUE(create_monster_at({1, 1}, race, {.asleep = true}));
            speeds.insert(monster_list[last_created_monster].speed);
            sleeps.insert(monster_list[last_created_monster].sleep);
            remove_monster_at_grid({1, 1});
        }
        EXPECT_EQ(*speeds.begin(), slowest);
        EXPECT_EQ(*speeds.rbegin(), fastest);
        EXPECT_EQ(*sleeps.begin(), 21);
        // The last number of the race line is 10, and the sleep runs from 21 to 120, which is
        // twice 10 plus a roll of 1 to 100. Two thousand trials make both ends all but certain to
        // appear.
        EXPECT_EQ(*sleeps.rbegin(), 120);
    }
}

TEST_F(MonsterCreation, UniqueComesOnceAndRatesDoubleButAGroupRatesOnce) {
    const race_index unique = define('U', 4, "F:UNIQUE");
    EXPECT_TRUE(create_monster_at({1, 1}, unique));
    EXPECT_FALSE(create_monster_at({1, 2}, unique));
    // The unique of level 4 adds 6, twice three levels, which fits a depth of 1. The refused
    // second copy adds nothing.
    EXPECT_EQ(level_rating, 6);

    const race_index wolf = define('C', 2, "F:FRIENDS");
    for (int x : {10, 25, 40}) create_monster_with_company({5, x}, wolf, {.group = true});
    EXPECT_GT(alive(wolf), 3);
    EXPECT_LE(alive(wolf), 3 * 12);
    // Three groups add 3, one point for each group. Rating every wolf would give more, since more
    // than three are alive.
    EXPECT_EQ(level_rating, 6 + 3);
}

TEST_F(MonsterCreation, EscortsAreLesserKinOnTheLeadersSide) {
    const race_index leader = define('o', 3, "F:ESCORT");
    // The second letter line gives this race the leader's symbol, which makes it kin. 'q' shares
    // the symbol but is deeper than the leader, and 'r' has another symbol, so the count below
    // leaves room for neither.
    const race_index lesser = define('p', 2, "G:o:w");
    define('q', 4, "G:o:w");
    define('r', 1);

    ASSERT_TRUE(create_monster_with_company({5, 10}, leader, {.ally = true}));

    EXPECT_GT(alive(lesser), 10);
    EXPECT_EQ(live_monster_count, alive(lesser) + 1);
    for (const monster& creature : live_monsters()) {
        EXPECT_LE(grid_distance(creature.at(), {5, 10}), 3);
        EXPECT_TRUE(monster_sides_with_player(creature));
    }
}

TEST_F(MonsterCreation, BreedingAgesTheParentEvenWithoutRoom) {
    draw_level({"#####", "#@a1#", "#####"});
    monster& parent = monster_at('a');
    parent.generation = 1;
    while (!breed_monster(parent, {.clone = true})) ASSERT_LT(parent.generation, 10);

    const monster& child = *monster_at(spot('1'));
    EXPECT_TRUE(child.is_clone());
    EXPECT_FALSE(parent.is_clone());
    EXPECT_EQ(child.generation, parent.generation);
    EXPECT_FALSE(breed_monster(parent));
    // The child took the parent's generation at birth. The last try found no room, yet it put the
    // parent one ahead.
    EXPECT_EQ(parent.generation, child.generation + 1);
}

TEST_F(MonsterCreation, HordeSharesOneSymbol) {
    define('a', 1);
    define('b', 1);
    ASSERT_TRUE(create_monster_horde({5, 10}));
    EXPECT_GE(live_monster_count, 6);
    for (const monster& creature : live_monsters()) EXPECT_EQ(creature.race, monster_list[1].race);
}

TEST_F(MonsterCreation, GuardianKeepsToItsQuest) {
    const race_index guardian = define('G', 1, "F:ALWAYS_GUARD");
    quest_count = 1;
    // One of two kills is still owed, so a guardian is due, but only on level 30. Once it stands
    // there, a further call brings no second one.
    quest_table[0] = {.level = 30, .race = guardian, .killed = 1, .to_kill = 2};
    EXPECT_FALSE(resurrect_quest_guardian(guardian));

    current_depth = 30;
    ASSERT_TRUE(resurrect_quest_guardian(guardian));
    EXPECT_GE(monster_list[1].distance, 16);
    EXPECT_FALSE(resurrect_quest_guardian(guardian));
}

TEST_F(MonsterCreation, SearchFindsTheOnlyFarGridAndThenGivesUp) {
    define('a', 1);
    // In 66 by 198 grids of rock one floor grid is too near the player and one is far enough.
    // Random tries alone would rarely hit it, so success shows that the search covers the level.
    // With that grid taken, it must end and report failure.
    std::vector<std::string> rows(66, std::string(198, '#'));
    rows[1][1] = '@';
    rows[1][2] = '.';
    rows[60][190] = '1';
    draw_level(rows);

    EXPECT_TRUE(create_random_monster_away(25, false));
    EXPECT_NE(monster_at(spot('1')), nullptr);
    EXPECT_FALSE(create_random_monster_away(25, false));
}

TEST_F(MonsterCreation, LastCircleIsLaidWasteAroundANewMonster) {
    draw_level({"####################", "#1@>#+%::::::::::::#", "####################"});
    current_depth = last_circle_depth;
    create_monster_at(spot('1'), define('a', 1));
    // Rock, door and rubble up to 15 columns from the newcomer turn to floor, here columns 4 to
    // 16. The stairs, the outer wall and the two grids beyond that reach stay as they were.
    EXPECT_EQ(level_picture()[1], "#a@>.............::#");
}

}  // namespace
}  // namespace duskmoor
