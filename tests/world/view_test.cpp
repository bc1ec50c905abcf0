/*
 * Checks what the player sees, what the light reaches and which grids are remembered. Most tests
 * draw a level, change light, options or terrain, and have the view worked out again by
 * look_around, a move or a new drawing; the grid flags are then compared as pictures or counts.
 * View and light live both as flags on the grids and in lists kept beside them, and one test makes
 * the two disagree on purpose.
 */
#include "world/view.h"

#include <cstdlib>

#include "base/options.h"
#include "base/random/chance.h"
#include "objects/creation.h"
#include "player/panel.h"
#include "support/dungeon_fixture.h"
#include "world/geometry.h"
#include "world/map_memory.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

class View : public Dungeon {
protected:
    /// The level, with blanks for the grids that lack a flag.
    static std::vector<std::string> grids_with(grid_flag flag) {
        // Grids keep their usual symbol where the flag is set, so an expected picture shows the
        // place and the terrain at once.
        std::vector<std::string> rows = level_picture();
        for (position at : grids_in(level_bounds())) {
            if (!cell_at(at).has(flag)) rows[at.y][at.x] = ' ';
        }
        return rows;
    }

    static int count_with(grid_flag flag) {
        int count = 0;
        for (position at : grids_in(level_bounds())) count += cell_at(at).has(flag);
        return count;
    }
};

TEST_F(View, CorridorShowsItsWallsAndEndsAtADoor) {
    draw_level({"##########", "#........#", "##########", "#@...+...#", "##########"});
    // The door itself is seen but nothing past it, and the parallel corridor behind the wall stays
    // out of view.
    EXPECT_THAT(grids_with(grid_flag::in_view),
                ElementsAre("          ", "          ", "######    ", "#@...+    ", "######    "));
}

TEST_F(View, PillarsCastShadowsInEveryOctant) {
    for (direction way : compass_directions) {
        draw_hall(13, 13);
        // The player stands in the middle of the 13 by 13 hall, so 2 steps away is open floor and
        // 6 steps the opposite way is the outer wall.
        const position pillar = player_position() + offset_of(way) * 2;
        cell_at(pillar).feature = terrain::granite;
        // Writing a feature directly does not refresh the view, so it has to be asked for.
        look_around();
        EXPECT_TRUE(grid_in_view(pillar));
        EXPECT_FALSE(grid_in_view(step(pillar, way))) << to_int(way);
        EXPECT_TRUE(grid_in_view(player_position() - offset_of(way) * 6));
    }
}

TEST_F(View, ReachesTwentyGridsOrTenInAReducedTown) {
    draw_hall(66, 66);
    for (int radius : {20, 10}) {
        for (position at : grids_in(level_bounds())) {
            // The diagonals end at two thirds of the radius, which may be a grid short.
            const position offset = at - player_position();
            const int distance = grid_distance(player_position(), at);
            // With radius 10 the diagonal stops after 6 grids, yet a seventh has distance 7 + 7 /
            // 2 = 10. With radius 20 no diagonal grid has exactly that distance: 13 gives 19 and
            // 14 gives 21.
            if (distance == radius && std::abs(offset.y) == std::abs(offset.x)) continue;
            EXPECT_EQ(grid_in_view(at), distance <= radius) << at.y << ',' << at.x;
        }
        // Prepares the second round, in which the radius is 10.
        current_depth = town_depth;
        options.view_reduce_view = true;
        look_around();
    }
}

TEST_F(View, DependsOnlyOnWhereThePlayerStandsNow) {
    draw_hall(30, 40);
    for (position at : grids_in(level_interior())) {
        // The pillars are random, so the first visit's view serves as the expected one. The corner
        // to be visited twice is kept open.
        if (one_in(8) && at != position{1, 1}) cell_at(at).feature = terrain::granite;
    }
    player.light_radius = 4;
    move_player_to({1, 1});
    const auto view = grids_with(grid_flag::in_view);
    const auto light = grids_with(grid_flag::torch_lit);

    // The opposite corner gives a different view and light, which the return must wipe out.
    move_player_to({28, 38});
    // As after loading a game: the flags are on the grid, but in no list.
    const auto saved = grid_rows;
    // Dropping light and view empties the lists and clears the flags; the saved grid then brings
    // back the flags alone.
    drop_player_light();
    drop_player_view();
    grid_rows = saved;

    move_player_to({1, 1});
    EXPECT_EQ(grids_with(grid_flag::in_view), view);
    EXPECT_EQ(grids_with(grid_flag::torch_lit), light);
    // Working marks used while the view is computed must not stay on the grid.
    EXPECT_EQ(count_with(grid_flag::easy) + count_with(grid_flag::was_listed), 0);
}

TEST_F(View, LightGrowsWithItsRadiusUpToFive) {
    // The counts follow grid_distance: radius 2 is a 5 by 5 square without its corners, 25 - 4 =
    // 21. Radius 7 gives no more than 5, and the final 0 shows that earlier light is put out.
    for (const auto& [radius, grids] : {std::pair{1, 9}, {2, 21}, {3, 37}, {5, 89}, {7, 89}, {0, 0}}) {
        player.light_radius = radius;
        look_around();
        EXPECT_EQ(count_with(grid_flag::torch_lit), grids) << radius;
    }

    player.light_radius = 2;
    draw_level({"#######", "#.....#", "#.#@..#", "#######"});
    // The grid at {1, 1} is as near as the lit one at {1, 5}, but lies in the shadow of the wall
    // next to the player, which is itself lit.
    EXPECT_THAT(grids_with(grid_flag::torch_lit), ElementsAre("  ###  ", "  .... ", "  #@.. ", "  #### "));
}

TEST_F(View, WallIsSeenOnlyFromItsLitSide) {
    draw_level({"#######", "#@.1#.#", "#######"});
    darken_level();
    const position wall = step(spot('1'), direction::east);
    // The wall glows, but the floor on the player's side is dark, so it counts as lit from behind
    // and is neither seen nor remembered.
    cell_at(wall).set(grid_flag::glowing);
    remember_seen_grid(wall);
    EXPECT_TRUE(player_unlit());
    EXPECT_FALSE(grid_visible_to_player(wall));
    EXPECT_EQ(count_with(grid_flag::remembered), 0);

    cell_at(spot('1')).set(grid_flag::glowing);
    remember_seen_grid(wall);
    EXPECT_TRUE(grid_visible_to_player(wall));
    EXPECT_TRUE(cell_at(wall).has(grid_flag::remembered));
}

TEST_F(View, FloorIsRememberedByOptionAndNothingWhileBlind) {
    // Must be set before the level is drawn, because drawing already lets the player see and
    // remember grids.
    options.view_perma_grids = options.view_torch_grids = false;
    const std::vector<std::string> corridor{"######", "#@.^>#", "######"};
    draw_level(corridor);
    // Walls and stairs are kept in any case. The hidden trap is left out like floor, so memory
    // does not give it away.
    EXPECT_EQ(grids_with(grid_flag::remembered)[1], "#   >#");

    player.timed[timed::blind] = 1;
    player.light_radius = 2;
    draw_level(corridor);
    EXPECT_EQ(count_with(grid_flag::remembered), 0);
    // The light radius is 2 by now, but blindness makes the player count as unlit all the same.
    EXPECT_TRUE(player_unlit());
}

TEST_F(View, RevealingShowsWallsBesideOpenGroundUntilAllIsForgotten) {
    draw_level({"#########", "#@####1>#", "#########"});
    darken_level();
    // A reference to the object on the floor, so the later checks see its flag change.
    const object& coin =
        put_on_floor(init_object_from_kind(define_kind({object_type::gold, 1}, "coin")), spot('1'));
    ASSERT_FALSE(coin.seen);

    level_reveal();
    // The two middle walls touch no open ground and stay unknown. Floor is lit but not remembered,
    // while the stairs are both.
    EXPECT_EQ(grids_with(grid_flag::remembered)[1], "# #  # >#");
    EXPECT_EQ(grids_with(grid_flag::glowing)[1], "#@#  #.>#");
    EXPECT_TRUE(coin.seen);

    level_forget();
    EXPECT_EQ(count_with(grid_flag::remembered), 0);
    EXPECT_FALSE(coin.seen);
}

TEST_F(View, MappingCoversThePanelAndAMargin) {
    draw_hall(max_level_height, max_level_width);
    darken_level();
    // One grid outside the panel is still within the margin; 21 columns past its edge is not.
    const position near{panel_row_min - 1, panel_col_max + 1};
    const position far{panel_row_min, panel_col_max + 21};
    cell_at(near).feature = cell_at(far).feature = terrain::down_stairs;

    map_surroundings();
    EXPECT_TRUE(cell_at(near).has(grid_flag::remembered));
    // Plain floor is not stored, and the hall is large enough that its walls lie out of reach, so
    // the near stairs are the only grid remembered.
    EXPECT_EQ(count_with(grid_flag::remembered), 1);
}

}  // namespace
}  // namespace duskmoor
