/*
 * Raises update, redraw and window flags, runs the pending work, and checks both the flags left
 * over and the text that reached the screen. Work asked for in one stage may raise flags for a
 * later one, and a single run has to carry it all the way.
 */
#include "player/pending_work.h"

#include "base/messages.h"
#include "base/terminal/saved_screen.h"
#include "support/character_fixture.h"

namespace duskmoor {
namespace {

using testing::StartsWith;

TEST_F(Character, OnePassFollowsAChangeThroughToTheScreen) {
    run_pending_work();
    player.stat_cur[stat_id::constitution] = 118;  // 18/120 in use: 12 hit points for two levels.
    request(UPDATE_BONUSES);
    run_pending_work();
    // The new maximum shows only if bonuses lead to hit points and these to a redraw within the
    // same run.
    EXPECT_THAT(screen_row(16), StartsWith("Max HP    16"));
    EXPECT_TRUE(player.update_flags.none());
    EXPECT_TRUE(player.redraw_flags.none());
    EXPECT_TRUE(player.window_flags.none());
}

TEST_F(Character, TheMapWaitsWhileAScreenCoversIt) {
    screen_busy = true;
    request(UPDATE_BONUSES, UPDATE_MONSTERS, REDRAW_HP);
    run_pending_work();
    // Bonuses are worked out even now, but the monster update and the drawing are held until the
    // screen is free.
    EXPECT_EQ(player.update_flags, UPDATE_MONSTERS);
    EXPECT_EQ(screen_row(16), "");

    screen_busy = false;
    run_pending_work();
    EXPECT_TRUE(player.update_flags.none());
    EXPECT_THAT(screen_row(16), StartsWith("Max HP    11"));
}

TEST_F(Character, MessageWindowHasTheNewestAtTheBottom) {
    memory_terminal log_window(1, {40, 3});
    window_masks[1] = WINDOW_MESSAGES;
    for (const char* text : {"One.", "A long second.", "Three.", "Four."}) {
        message_show(text);
        request(WINDOW_MESSAGES);
        // Refreshing after each message makes "Three." overwrite the longer second message on the
        // middle row, so leftovers would show.
        refresh_subwindows();
    }
    EXPECT_EQ(log_window.row(0), "A long second.");
    EXPECT_EQ(log_window.row(1), "Three.");
    EXPECT_EQ(log_window.row(2), "Four.");
    EXPECT_EQ(current_term, main_term());
}

}  // namespace
}  // namespace duskmoor
