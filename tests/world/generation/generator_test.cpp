/*
 * Generates towns and dungeon levels and checks what must hold for each. Tests change options,
 * quests or monsters first, then call `go_to`, which clears the old level and generates the next
 * as the game loop would. The sweep runs the full set of checks on many depths, once for each of
 * several options; the other tests look at one rule each, such as connected tunnels, rejected
 * levels, the fixed town and companions that follow. Everything works on the game's global state,
 * so the order of setup and generation matters.
 */
#include "world/generation/generator.h"

#include <cstdint>

#include "base/options.h"
#include "objects/object_list.h"
#include "objects/stores/store.h"
#include "player/panel.h"
#include "support/dungeon_fixture.h"
#include "world/game_state.h"
#include "world/generation/carving.h"
#include "world/generation/followers.h"
#include "world/geometry.h"
#include "world/level.h"
#include "world/quests.h"
#include "world/traps_and_doors.h"

namespace duskmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class Generator : public Dungeon {
protected:
    // With `auto_scum` off, no level is rejected for being dull, and the fixed seed makes the town
    // repeatable.
    Generator() {
        options.auto_scum = false;
        arrival_mode = arrival::random_spot;
        town_seed = 77;
    }

    /// Changes level as the game loop does.
    static void go_to(int depth) {
        // Objects and monsters of the old level must go before the new one is built. Allies are
        // spared, as they may follow the player.
        clear_object_list();
        remove_non_allied_monsters();
        current_depth = depth;
        generate_level();
    }

    static std::vector<position> grids_of(terrain what) {
        std::vector<position> found;
        for (position at : grids_in(level_bounds())) {
            if (feature_at(at) == what) found.push_back(at);
        }
        return found;
    }

    static std::vector<terrain> all_features() {
        std::vector<terrain> features;
        for (position at : grids_in(level_bounds())) features.push_back(feature_at(at));
        return features;
    }

    static void expect_whole_border() {
        // The four corners belong to both a row and a column, hence the 4: a level of 3 by 5 has 2
        // * 8 - 4 = 12 border grids. With the right number and none of them inside, the ring has
        // no gap.
        EXPECT_EQ(std::ssize(grids_of(terrain::level_border)), 2 * (level_height + level_width) - 4);
        for (position at : grids_of(terrain::level_border)) ASSERT_FALSE(fully_inside_level(at));
    }

    // Counts from the grids and compares with the lists, so a monster or object that is listed but
    // stands on no grid shows up as a difference. The living of each race are a third count that
    // must agree.
    static void expect_lists_agree_with_grid() {
        int monsters = 0;
        int objects = 0;
        for (position at : grids_in(level_bounds())) {
            if (cell_at(at).monster == 0 && cell_at(at).first_object == 0) continue;
            ASSERT_TRUE(fully_inside_level(at));
            if (const monster* creature = monster_at(at)) {
                ASSERT_TRUE(creature->is_alive() && creature->at() == at);
                ++monsters;
            }
            for (const object& item : objects_at(at)) {
                ASSERT_TRUE(!item.empty() && item.at == at);
                ++objects;
            }
        }
        EXPECT_EQ(monsters, live_monster_count);
        EXPECT_EQ(objects, object_count);
        int alive = 0;
        for (const monster_race& race : monster_race_table) alive += race.alive;
        EXPECT_EQ(alive, monsters);
    }

    static void expect_stairs_and_guardian() {
        // Compared for equality, so this checks both ways: no stairs up in town, and some
        // everywhere else.
        EXPECT_EQ(grids_of(terrain::up_stairs).empty(), in_town());
        EXPECT_EQ(grids_of(terrain::down_stairs).empty(), way_down_is_barred());
        if (!depth_has_quest(current_depth)) return;
        // On a quest level exactly one guardian must live, and none may be counted as killed yet.
        EXPECT_EQ(monster_race_table[quest_race_here()].alive, 1);
        EXPECT_TRUE(monster_race_table[quest_race_here()].has(race_flag::GUARDIAN));
        EXPECT_EQ(quest_table[*quest_index_here()].killed, 0);
    }

    static void expect_playable_level() {
        EXPECT_TRUE(level_exists);
        EXPECT_TRUE(grid_is_open(player_position()));
        EXPECT_EQ(monster_at(player_position()), nullptr);
        EXPECT_FALSE(cell_at(player_position()).has(grid_flag::vault));
        // The last panel must end exactly at the level's edge. With steps of 10, panels of 20 and
        // a limit of 4, the level would have to be 60 high.
        EXPECT_EQ(panel_row_limit * panel_row_step + panel_height, level_height);
        EXPECT_EQ(panel_col_limit * panel_col_step + panel_width, level_width);
        EXPECT_EQ(level_feeling == no_feeling, in_town());
        expect_whole_border();
        expect_lists_agree_with_grid();
        expect_stairs_and_guardian();
    }
};

// The pointer to a member lets one test body turn any option. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct level_option {
    const char* name;
    bool option_values::*flag;
    std::uint32_t seed;
};

/// Goes through every depth, with the shipped data and one option turned the other way.
class GeneratorSweep : public Generator, public testing::WithParamInterface<level_option> {};

TEST_P(GeneratorSweep, EveryDepthIsPlayable) {
    // Flips whatever the fixture left, so `auto_scum`, which the constructor cleared, is turned on
    // here.
    options.*GetParam().flag ^= true;
    use_shipped_data();
    quest_count = max_quests;
    quest_init_fixed();
    // Reseeding comes last, so random numbers drawn during the setup cannot alter the levels.
    reseed(GetParam().seed);

    constexpr int rounds = 2;
    // The depths run from 0 to the bottom and then start over, so the second round builds on what
    // the first left behind. The loop ends at the first level that fails.
    for (int level = 0; level < rounds * (bottom_depth + 1) && !HasFailure(); ++level) {
        const int depth = level % (bottom_depth + 1);
        // A search for an interesting level may take a hundred tries.
        if (options.auto_scum && depth % 16 != 0) continue;
        SCOPED_TRACE(testing::Message() << "depth " << depth);
        go_to(depth);
        expect_playable_level();
    }
}

INSTANTIATE_TEST_SUITE_P(Options, GeneratorSweep,
                         testing::Values(level_option{"small_levels", &option_values::small_levels, 1},
                                         level_option{"dungeon_small", &option_values::dungeon_small, 2},
                                         level_option{"empty_levels", &option_values::empty_levels, 3},
                                         level_option{"dungeon_align", &option_values::dungeon_align, 4},
                                         level_option{"auto_scum", &option_values::auto_scum, 5},
                                         level_option{"preserve_mode", &option_values::preserve_mode, 6},
                                         level_option{"rand_unbiased", &option_values::rand_unbiased, 7}),
                         [](const auto& tested) { return tested.param.name; });

TEST_F(Generator, TunnelsLeadFromThePlayerToAStaircase) {
    options.dungeon_small = true;
    for (int level = 0; level < 30; ++level) {
        go_to(2);
        std::vector<position> reached{player_position()};
        // The list is also the queue of a breadth-first search. It grows while it is walked, so an
        // index is used where an iterator would be invalidated.
        for (std::size_t next = 0; next < reached.size(); ++next) {
            for (position at : neighbours(reached[next])) {
                // The flag marks grids that are already queued; without it the search would go
                // round in circles. Only rock stops it.
                if (is_rock(feature_at(at)) || cell_at(at).has(grid_flag::was_listed)) continue;
                cell_at(at).set(grid_flag::was_listed);
                reached.push_back(at);
            }
        }
        for (position stairs : grids_of(terrain::down_stairs)) {
            EXPECT_TRUE(cell_at(stairs).has(grid_flag::was_listed)) << "level " << level;
        }
    }
}

TEST_F(Generator, LastCircleIsWreckedAndEnteredNearItsEdge) {
    options.small_levels = false;
    options.debug_room = true;
    for (int level = 0; level < 5; ++level) {
        go_to(last_circle_depth);
        EXPECT_THAT(last_message(), StartsWith("Destroyed Level"));
        // The rectangle covers the middle of the level. The extra parentheses keep the macro from
        // splitting its arguments at the commas within the braces.
        EXPECT_FALSE((rectangle{9, 25, 57, 173}.contains(player_position())));
    }
}

TEST_F(Generator, DullLevelsAreThrownAwayAHundredTimesAtMost) {
    // With nothing defined, nothing ever gives a level a rating.
    options.auto_scum = options.debug_peek = options.dungeon_small = true;
    go_to(1);
    // After a hundred rejections the next level is kept, however dull, and the equal messages fold
    // into a single line.
    EXPECT_EQ(level_feeling, dullest_feeling);
    EXPECT_THAT(messages(), ElementsAre("Generation restarted (boring level) <100x>"));
}

TEST_F(Generator, LevelWithoutRoomForItsGuardianIsTriedAgain) {
    monster_race& warden = define_race('W', "Warden", "W:3:1:0:1 \n F:ALWAYS_GUARD");
    warden.rarity = 0;
    quest_count = max_quests;
    quest_init_fixed();
    current_depth = 3;
    for (position at : grids_in({1, 1, 8, 64})) {
        // Companions fill the monster list to its end, which leaves no entry for the guardian. As
        // allies they are not cleared away between tries.
        if (monster_list_end < monster_list_size)
            place_monster('a', at).allegiance = monster_allegiance::ally;
    }
    // A single try is made directly, since every further one would meet the same full list.
    EXPECT_FALSE(try_to_generate_level(true));
    EXPECT_FALSE(level_exists);
    EXPECT_THAT(messages(), Contains(StartsWith("Generation restarted")));
    EXPECT_EQ(live_monster_count, monster_list_size - 1) << "companions outlast a rejected level";
}

TEST_F(Generator, TownIsTheSameOnEveryVisit) {
    arrival_mode = arrival::on_staircase;
    go_to(town_depth);
    const std::vector<terrain> first_visit = all_features();
    // Arriving by staircase puts the player on one, and the exact match also proves that the town
    // has no other.
    EXPECT_THAT(grids_of(terrain::down_stairs), ElementsAre(player_position()));
    for (store_kind kind : all_store_kinds) {
        if (kind == store_kind::guild) continue;
        const position door = store_list[kind].entrance;
        EXPECT_THAT(grids_of(shop_entrance(to_int(kind))), ElementsAre(door));
        // At least one grid beside the door must be clean floor, or the shop could not be entered
        // on foot.
        EXPECT_GE(count_cardinal_neighbours(door, grid_is_clean_floor), 1);
    }

    // The player still stands where the staircase is about to go.
    options.rand_unbiased = !options.rand_unbiased;
    // The changed option alters how random numbers are drawn, yet the town must come out the same.
    go_to(town_depth);
    EXPECT_TRUE(all_features() == first_visit);

    // A different seed must change the layout, which shows that the comparison above can fail.
    ++town_seed;
    go_to(town_depth);
    EXPECT_FALSE(all_features() == first_visit);
}

TEST_F(Generator, PlayerStaysInPlaceOnlyFromTownToTown) {
    go_to(town_depth);
    const position inn = store_list[store_kind::inn].entrance;
    set_player_position(inn);
    arrival_mode = arrival::in_place;
    go_to(town_depth);
    EXPECT_EQ(player_position(), inn);

    go_to(1);
    // A grid that suits the dungeon may be rock or lie outside the town, so here the position must
    // not be kept.
    set_player_position({60, 150});
    go_to(town_depth);
    EXPECT_TRUE(fully_inside_level(player_position()));
    EXPECT_EQ(feature_at(player_position()), terrain::floor);
}

TEST_F(Generator, TownIsDarkAndBusierByNight) {
    define_race('t', "townsman", "W:0:1:0:0");
    // The two turns are neighbours on either side of nightfall: 49999 is the last lit one, and
    // 50000 is dark with twice the townsfolk.
    for (const auto& [turn, lit, townsfolk] : {std::tuple{49999, true, 4}, {50000, false, 8}}) {
        game_turn = turn;
        go_to(town_depth);
        EXPECT_EQ(cell_at(player_position()).has(grid_flag::glowing), lit);
        EXPECT_EQ(live_monster_count, townsfolk);
        EXPECT_EQ(level_arrival_turn, turn);
    }
}

TEST_F(Generator, CompanionsFollowToTheNextLevel) {
    place_monster('a', {1, 1});
    // Only the tamed one may come along; 'a' keeps its default allegiance and must be gone.
    place_monster('b', {1, 2}).allegiance = monster_allegiance::tamed;
    go_to(town_depth);
    EXPECT_FALSE(is_alive('a'));
    EXPECT_LE(grid_distance(monster_at('b').at(), player_position()), 2);
    expect_lists_agree_with_grid();
}

TEST_F(Generator, CompanionWithNowhereToStandIsLost) {
    draw_level({"######", "#@;ba#", "######"});
    // The companion's record still names its grid of the last level, where another monster now stands.
    monster& companion = monster_at('a');
    companion.allegiance = monster_allegiance::ally;
    // Replacing the whole cell also clears its monster index, so no grid points at the companion
    // any more.
    cell_at(companion.at()) = {.feature = terrain::granite};
    companion.set_position(spot('b'));

    put_followers_near_player();
    EXPECT_THAT(last_message(), StartsWith("You get seperated from your beast"));
    EXPECT_FALSE(is_alive('a'));
    // Losing the companion must not wipe 'b' off the grid that both records name.
    expect_lists_agree_with_grid();
}

}  // namespace
}  // namespace duskmoor
