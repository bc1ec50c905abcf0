/*
 * Walks through the options menu and its pages by key presses and checks the settings and the text
 * that result. visit() enters a page, leaves through the menus above it and returns the page as
 * last shown. Settings persist between visits within a test, and the cycling tests rely on that.
 */
#include <gmock/gmock.h>

#include "base/input/keymaps.h"
#include "base/options.h"
#include "commands/screens/option_pages.h"
#include "commands/screens/options_menu.h"
#include "objects/squelch.h"
#include "player/pending_work.h"
#include "support/terminal_fixture.h"
#include "world/cheat_marks.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;

class OptionsMenu : public Terminal {
protected:
    /// Visits a page and returns it as it was left. `keys` must lead into the page, `depth` menus deep.
    std::string visit(const std::string& keys, int depth = 1) {
        // One Escape leaves each menu on the way and one more the options menu itself.
        type(keys + std::string(depth + 1, '\033'));
        options_menu_command();
        // Leftover keys would mean that the page was not as deep as `depth` says.
        EXPECT_EQ(terminal.keys_left(), "");
        // Each Escape was read from its own screen, so the page is the one before the first of
        // them.
        return screens_seen.end()[-depth - 1];
    }
};

TEST_F(OptionsMenu, SwitchesAreSetInTurnAndTheListWraps) {
    // Three steps up from the third line pass the top and wrap to the end of the list.
    EXPECT_THAT(visit("1yn---4"), HasSubstr(": yes  (rogue_like_commands)"));
    EXPECT_FALSE(options.quick_messages);
    EXPECT_FALSE(options.reverse_xp);

    // The delay is the cube of the factor: 7 x 7 x 7 is 343.
    EXPECT_THAT(visit("d7x"), HasSubstr("Current base delay factor: 7 (343 msec)"));
    EXPECT_THAT(visit("H3"), HasSubstr("Current hitpoint warning: 30%"));
}

TEST_F(OptionsMenu, DebugOptionLeavesItsMarkForGood) {
    visit("1yyy");
    // Goes down five lines, turns the option on, then steps back and turns it off. The mark must
    // survive that.
    visit("Cnnnnny-n");
    EXPECT_FALSE(options.debug_live);
    EXPECT_EQ(cheat_marks, 0x2000);
}

TEST_F(OptionsMenu, AutosavePeriodCycles) {
    EXPECT_THAT(visit("a yffF"), HasSubstr("every 250 turns"));
    EXPECT_TRUE(options.autosave_t);
    EXPECT_FALSE(options.autosave_l);
    // The period starts over at 0 after 25000, and so does a value outside the cycle.
    EXPECT_EQ(next_autosave_interval(25000), 0);
    EXPECT_EQ(next_autosave_interval(7), 0);
}

TEST_F(OptionsMenu, SquelchLevelsAndThresholdCycle) {
    // The keys are the same in each pass, so the level moves on by one from where the last visit
    // left it.
    for (const squelch_level expected :
         {squelch_level::keep_great, squelch_level::keep_none, squelch_level::keep_all}) {
        visit("S122222 ", 2);
        EXPECT_EQ(squelch_levels[squelch_category::wands], expected);
    }
    squelch_price_threshold = 25000;
    // Four steps of 5000 lead from 25000 to 45000; two more pass the top and come round to 10000.
    EXPECT_THAT(visit("s2$$$$", 2), HasSubstr(": 45000 gold"));
    EXPECT_THAT(visit("s2$$", 2), HasSubstr(": 10000 gold"));
}

TEST_F(OptionsMenu, WindowFlagsSpareTheMainWindowAndClearAChangedOne) {
    memory_terminal mirror(1);
    {
        const scoped_term on_mirror(&mirror.window);
        // Leftover text shows whether changing the window's contents also clears it.
        term_write_text_at(0, 0, colour::white, "stale");
    }
    for (const char digit : {'2', '4', '6'}) keymap_set(keyset::standard, digit, std::string{';', digit});
    window_masks.fill({});
    window_masks[1] = WINDOW_MESSAGES;
    window_masks[2] = {WINDOW_GEAR, WINDOW_SPELLS};

    // The main window refuses the first 'y'. Going left wraps to window 7, which gets the pack,
    // and going right twice reaches window 1. There 't' replaces the messages with the gear and
    // takes the gear away from window 2.
    visit("wy4y662t");
    EXPECT_TRUE(window_masks[0].none());
    EXPECT_EQ(window_masks[1], WINDOW_GEAR);
    EXPECT_EQ(window_masks[2], WINDOW_SPELLS);
    EXPECT_EQ(window_masks[7], WINDOW_PACK);
    EXPECT_EQ(mirror.row(0), "");
    EXPECT_EQ(current_term, main_term());
}

}  // namespace
}  // namespace duskmoor
