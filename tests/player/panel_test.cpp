/*
 * Places the player at chosen grids and checks where the map panel moves to follow. The panel's
 * corner and bounds are globals that carry over from one call to the next, so within a test the
 * order of positions matters: a result depends on the panel left by the move before.
 */
#include "player/panel.h"

#include <gtest/gtest.h>

#include "base/options.h"
#include "player/pending_work.h"
#include "world/activity.h"
#include "world/grid.h"

namespace duskmoor {
namespace {

class Panel : public testing::Test {
protected:
    Panel() {
        // Panel indices count half screens of 11 rows and 33 columns, so a limit of 4 puts the
        // furthest corner at {44, 132}.
        panel_row_limit = panel_col_limit = 4;
        options.centre_view = false;
    }

    /// Moves the player, and returns the panel's top left grid.
    static position corner_for(position at) {
        set_player_position(at);
        keep_player_on_panel();
        return {panel_row_min, panel_col_min};
    }
};

TEST_F(Panel, JumpsByHalvesNearAnEdge) {
    EXPECT_EQ(corner_for({19, 61}), (position{0, 0}));
    EXPECT_FALSE(player.redraw_flags.has(REDRAW_MAP));
    EXPECT_EQ(corner_for({20, 61}), (position{11, 0}));
    EXPECT_TRUE(player.redraw_flags.has(REDRAW_MAP));
    EXPECT_EQ(corner_for({20, 62}), (position{11, 33}));
    // Row 20 - 11 + 1 = 10 and column 62 - 33 + 13 = 42: the map starts below the top line and
    // right of the sidebar.
    EXPECT_EQ(screen_cell_of({20, 62}), (position{10, 42}));
    EXPECT_EQ(corner_for({64, 196}), (position{44, 132}));
    EXPECT_EQ(corner_for({1, 1}), (position{0, 0}));
}

TEST_F(Panel, IsLaidAfreshOnANewLevel) {
    panel_row = panel_col = 4;
    panel_row_max = panel_col_max = 0;
    corner_for({10, 10});
    EXPECT_EQ(panel_area(), (rectangle{0, 0, 21, 65}));
    EXPECT_EQ(panel_row, 0);
}

TEST_F(Panel, CentresWithinTheLevel) {
    options.centre_view = true;
    // Half a screen is taken off, 30 - 11 and 100 - 33. Below, 10 - 11 is raised to 0 and 190 - 33
    // is cut to 132.
    EXPECT_EQ(corner_for({30, 100}), (position{19, 67}));
    EXPECT_EQ(corner_for({10, 190}), (position{0, 132}));
}

TEST_F(Panel, RunnerNeverLeavesAPanelThatWasCentred) {
    options.centre_view = options.no_centre_run = true;
    options.disturb_panel = false;
    const position centred = corner_for({21, 65});

    run_counter = 100;
    EXPECT_EQ(corner_for({21, 64}), centred);
    for (int x = 63; x > 0; --x) {
        corner_for({21, x});
        ASSERT_TRUE(panel_contains({21, x})) << x;
    }
}

}  // namespace
}  // namespace duskmoor
