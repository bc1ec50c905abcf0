/*
 * Checks the grid arithmetic behind distance, sight, projections and bolts, and the rules for
 * choosing or altering a grid. The pure calculations take bare positions, while the others read
 * the current level, so those tests draw a small map first and find their grids by the markers in
 * it. Expected values are worked out by hand and pin down rounding and ties as well as plain
 * cases.
 */
#include "world/geometry.h"

#include "objects/object.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using Geometry = Dungeon;

// The half is rounded down: {3, 4} gives 4 + 3 / 2 = 5, and offsets of 7 and 1 give 7 + 0 = 7.
TEST_F(Geometry, DistanceIsTheLongSidePlusHalfTheShort) {
    EXPECT_EQ(grid_distance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(grid_distance({4, 0}, {0, 4}), 6);
    EXPECT_EQ(grid_distance({9, 2}, {2, 3}), 7);
}

TEST_F(Geometry, SightLinesPassCornersButNotWalls) {
    struct sight_case {
        std::vector<std::string> between;
        bool clear;
    };
    const sight_case cases[] = {
        {{"@~'1"}, true},
        {{"@.&1"}, false},
        {{"@=.1"}, false},
        {{"@##", "#.#", "##1"}, true},  // Exactly through two corners.
        {{"@.#", "##1"}, true},         // A knight's move, by the straight grid.
        {{"@##", "#.1"}, false},        // Its line cuts both middle grids.
        {{"@.##", "##.1"}, true},       // One in three meets a corner halfway.
        {{"@..##", "###.1"}, false},    // One in four changes row within the middle column.
        {{"@..##", "##..1"}, true},
        {{"#1", "#.", "..", ".#", "@#"}, true},
        {{"#1", "#.", "#.", ".#", "@#"}, false},
    };
    for (const auto& [between, clear] : cases) {
        // The cases leave out the border, so one is added around them: "@~'1" is 4 wide and gets
        // rows of 6 wall grids above and below. The rows of a case must be equally long.
        const std::string wall(between[0].size() + 2, '#');
        std::vector<std::string> rows{wall};
        for (const std::string& row : between) rows.push_back('#' + row + '#');
        rows.push_back(wall);
        draw_level(rows);
        EXPECT_EQ(sight_line_clear(spot('@'), spot('1')), clear) << testing::PrintToString(between);
    }
}

TEST_F(Geometry, ProjectionsGoOnBeyondTheirTargetAndRoundTiesTowardTheStart) {
    const position from{10, 10};
    std::vector<position> path;
    // Each step starts from the last result while start and target stay fixed, so the path runs on
    // past {9, 12}.
    for (position at = from; path.size() < 5;) path.push_back(at = projection_step(at, from, {9, 12}));
    // One step along, the true row is 9.5, a tie that goes to 10, the start's side. The third
    // step's 8.5 likewise becomes 9.
    EXPECT_THAT(path, ElementsAre(position{10, 11}, position{9, 12}, position{9, 13}, position{8, 14},
                                  position{8, 15}));
    EXPECT_EQ(projection_step(from, from, from), from);
}

TEST_F(Geometry, BoltsFlyEighteenStepsAndMayEndInAWall) {
    // Steps are counted, not grid_distance: 18 columns and 4 rows take 18 steps though the
    // distance is 20. The next line needs 19.
    EXPECT_TRUE(bolt_path_clear({5, 1}, {9, 19}));
    EXPECT_FALSE(bolt_path_clear({5, 1}, {5, 20}));
    cell_at({5, 4}).feature = terrain::bush;
    // The bush stops a bolt from going on but may itself be the end of its path.
    EXPECT_TRUE(bolt_path_clear({5, 1}, {5, 4}));
    EXPECT_FALSE(bolt_path_clear({5, 1}, {5, 5}));
}

TEST_F(Geometry, RandomSpotsAreInSightAndWithinTheBorder) {
    draw_level({"######", "#@.#1#", "######"});
    for (int tries = 0; tries < 100; ++tries) {
        // The marker is 3 grids away, within the limit of 4, so only the wall between keeps it
        // from being chosen.
        const position found = random_spot_near(spot('@'), 4).value();
        EXPECT_TRUE(fully_inside_level(found));
        EXPECT_NE(found, spot('1'));
    }
    // Distance 0 leaves only the corner itself, which is on the border, so there is no spot to
    // give.
    EXPECT_EQ(random_spot_near({0, 0}, 0), std::nullopt);
}

TEST_F(Geometry, StairsLastingFeaturesAndArtefactsCannotBeAltered) {
    draw_level({"#########", "#@#+<|~1#", "#########"});
    object relic{.kind = define_kind({object_type::sword, 1}, "& Sword~"), .number = 1, .artefact_name = 1};
    put_on_floor(relic, spot('1'));
    // An ordinary sword joins the artefact, so the pile holds both and must still count as
    // unalterable.
    relic.artefact_name = 0;
    put_on_floor(relic, spot('1'));

    std::string alterable;
    for (position at : grids_in(level_interior())) alterable += grid_is_alterable(at) ? 'y' : 'n';
    // Read from left to right, floor, wall and door can be altered, and the last four grids
    // cannot.
    EXPECT_EQ(alterable, "yyynnnn");
}

}  // namespace
}  // namespace duskmoor
