/*
 * Checks the terminal layer on a window of 10 columns and 4 rows whose drawing hooks write each
 * call into a list. Changes to cells are held back until term_refresh compares them with what was
 * last drawn and sends the difference through the hooks. drawn() refreshes and empties the list,
 * so each expectation covers just the calls since the one before. The later tests cover resizing,
 * the key queue, saved screens and wrapped text, which they check mainly by reading cells back.
 */
#include <gmock/gmock.h>

#include "base/terminal/saved_screen.h"
#include "base/terminal/term_record.h"
#include "base/terminal/text_output.h"
#include "base/text/format.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr glyph some_tile{static_cast<colour>(0x81), '\x82'};

/// A small terminal that notes each call of its drawing hooks.
class Term : public testing::Test {
protected:
    Term() {
        term_setup(window, 10, 4, 4);
        window.soft_cursor = true;
        window.hook_text = [this](int x, int y, colour attr, std::string_view text) {
            calls.push_back(format_text("%d,%d %c:%s", x, y, colour_letter(attr), text));
        };
        window.hook_erase = [this](int x, int y, int count) { note("erase", x, y, count); };
        window.hook_tiles = [this](int x, int y, auto cells) { note("tiles", x, y, cells.size()); };
        window.hook_cursor = [this](int x, int y) { note("cursor", x, y, 1); };
        window.hook_wide_cursor = [this](int x, int y) { note("cursor", x, y, 2); };
        term_make_current(&window);
        term_blank_screen();
        // Discards the calls of the first full drawing, which would otherwise show up in each
        // test's first expectation.
        drawn();
    }
    ~Term() override { term_release(window); }

    void note(std::string_view what, int x, int y, std::size_t count) {
        calls.push_back(format_text("%d,%d %s %d", x, y, what, count));
    }

    std::vector<std::string> drawn() {
        term_refresh();
        // The exchange hands out the noted calls and leaves an empty list for the next check.
        return std::exchange(calls, {});
    }

    term window;
    std::vector<std::string> calls;
};

TEST_F(Term, RefreshSendsOnlyTheChangesInRunsOfOneColour) {
    term_write_text_at(1, 1, colour::white, "abcd");
    // No position is given, so the text goes on at the cursor, which the write before left at
    // column 5.
    term_write_text(colour::red, "ef");
    EXPECT_THAT(drawn(), ElementsAre("1,1 w:abcd", "5,1 r:ef"));
    EXPECT_EQ(term_refresh(), call_result::not_done);

    // "xbyd" over "abcd" changes columns 1 and 3, and the unchanged b between them splits the
    // drawing into two runs. Without a count, blanking goes to the end of the row, but only the
    // two cells that held "ef" need erasing.
    term_store_run(1, 1, colour::white, "xbyd");
    term_blank_cells(5, 1);
    EXPECT_THAT(drawn(), ElementsAre("1,1 w:x", "3,1 w:y", "5,1 erase 2"));

    // With spare_corner set, the bottom right cell is not drawn, so the q at 9,3 is missing.
    window.spare_corner = true;
    term_store_run(8, 3, colour::white, "pq");
    EXPECT_THAT(drawn(), ElementsAre("8,3 w:p"));
}

TEST_F(Term, TilesAreDrawnAloneAndAgainWhenTheGroundUnderThemChanges) {
    window.tiles_for_high_cells = true;
    term_store_run(0, 0, colour::white, "a..b");
    term_store_cell(1, 0, some_tile);
    // The filler marks the right half of a wide tile. It gets no call of its own, because the tile
    // hook draws both halves.
    term_store_cell(2, 0, wide_tile_filler);
    EXPECT_THAT(drawn(), ElementsAre("0,0 w:a", "1,0 tiles 1", "3,0 w:b"));

    // The fourth argument is the ground under the tile. The cell itself is unchanged, but a new
    // ground is reason enough to draw it again.
    term_store_cell(1, 0, some_tile, some_tile);
    EXPECT_THAT(drawn(), ElementsAre("1,0 tiles 1"));
    term_store_cell(1, 0, some_tile);
    EXPECT_THAT(drawn(), IsEmpty());

    term_move_cursor(1, 0);
    term_set_cursor_visible(true);
    EXPECT_THAT(drawn(), ElementsAre("1,0 cursor 2"));
    term_move_cursor(0, 0);
    // The cell that the cursor leaves is drawn again to wipe the cursor off, and the new cursor
    // comes last so that no cell is drawn over it.
    EXPECT_THAT(drawn(), ElementsAre("1,0 tiles 1", "0,0 cursor 1"));
}

TEST_F(Term, BlankingHalfAWideTileBlanksAllOfItButNeverLeavesTheRow) {
    // This tile ends row 0 and the filler below starts row 1, so a step to the left that ignored
    // the row's edge would blank the tile too.
    term_store_cell(9, 0, some_tile);
    term_store_cell(0, 1, wide_tile_filler);
    term_store_cell(4, 1, some_tile);
    term_store_cell(5, 1, wide_tile_filler);
    term_blank_cells(0, 1, 1);
    term_blank_cells(5, 1, 1);
    EXPECT_EQ(term_read_cell(9, 0), some_tile);
    EXPECT_EQ(term_read_cell(0, 1), window.blank());
    EXPECT_EQ(term_read_cell(4, 1), window.blank());
}

TEST_F(Term, WritingStopsAtTheEdges) {
    // Four of the ten characters fit. The cursor is then past the edge, which is why the next
    // write without a position is a bad argument.
    EXPECT_EQ(term_write_text_at(6, 0, colour::white, "0123456789"), call_result::not_done);
    EXPECT_EQ(term_write_char(colour::white, 'x'), call_result::bad_argument);
    EXPECT_EQ(term_set_cell(0, 0, colour::white, '\0'), call_result::refused);
    // One position just outside each of the four edges.
    for (const auto& [x, y] : {std::pair{-1, 0}, {10, 0}, {0, -1}, {0, 4}}) {
        EXPECT_EQ(term_write_text_at(x, y, colour::white, "x"), call_result::bad_argument);
        EXPECT_EQ(term_store_cell(x, y, some_tile), call_result::bad_argument);
        EXPECT_EQ(term_blank_cells(x, y), call_result::bad_argument);
        EXPECT_FALSE(term_read_cell(x, y));
    }
    EXPECT_THAT(drawn(), ElementsAre("6,0 w:0123"));
}

TEST_F(Term, RepaintingABlockAlsoDrawsWhatWasWrittenElsewhere) {
    term_store_run(0, 0, colour::white, "abc");
    drawn();
    term_store_run(7, 0, colour::red, "x");
    term_store_run(0, 3, colour::red, "y");
    // The corners are inclusive and are cut to the window, which leaves columns 0 and 1 of row 0:
    // a and b are drawn again, but c is not. The second block lies wholly outside and adds
    // nothing.
    term_repaint_rect(-5, -5, 1, 0);
    term_repaint_rect(10, 0, 20, 20);
    // Reads the list directly, because drawn() would refresh and hide a repaint that had left the
    // pending changes undrawn.
    EXPECT_THAT(calls, ElementsAre("0,0 w:ab", "7,0 r:x", "0,3 r:y"));
}

TEST_F(Term, ResizingKeepsTheCornerAndClampsTheSize) {
    term_write_text_at(0, 1, colour::white, "abcdefgh");
    EXPECT_EQ(term_change_size(10, 4), call_result::not_done);
    EXPECT_EQ(term_change_size(0, 4), call_result::bad_argument);

    term_change_size(5, 2);
    // The cursor stood at column 8, which the narrower window no longer has.
    EXPECT_TRUE(term_cursor_position().off);
    EXPECT_THAT(drawn(), ElementsAre("0,1 w:abcde"));

    term_change_size(256, 300);
    EXPECT_EQ(term_dimensions().width, 255);
    EXPECT_EQ(term_dimensions().height, 255);
}

TEST_F(Term, FullQueueRefusesAKeyAndKeepsTheRest) {
    term_enqueue_key('b');
    term_enqueue_key('c');
    term_requeue_key('a');
    // The window's queue is full with three keys. A refused key must not push out one that is
    // already waiting, at either end.
    EXPECT_EQ(term_enqueue_key('x'), call_result::not_done);
    EXPECT_EQ(term_requeue_key('x'), call_result::not_done);

    std::string keys;
    while (const auto key = term_take_key(key_wait::poll)) keys += *key;
    EXPECT_EQ(keys, "abc");
}

TEST_F(Term, SavedScreensNestAndSurviveAResize) {
    show_line("map", 0, 0);
    {
        const saved_screen outer;
        show_line("menu", 0, 0);
        {
            const saved_screen inner;
            show_line("list", 0, 0);
            // The size changes while both saved screens are still 10 by 4. Each must come back
            // into the larger window without shrinking it, which the read of cell 19,7 confirms.
            term_change_size(20, 8);
        }
        EXPECT_EQ(read_screen_row(0, 4), "menu");
        EXPECT_TRUE(screen_busy);
    }
    EXPECT_EQ(read_screen_row(0, 4), "map ");
    EXPECT_TRUE(term_read_cell(19, 7));
    EXPECT_FALSE(screen_busy);
}

TEST_F(Term, WrappedTextCarriesWholeWordsWithTheirColours) {
    wrap_text_colored(colour::white, "one two ", {.row = 0, .column = 0});
    wrap_text_colored(colour::red, "t");
    // The word "three" comes in two calls. When it does not fit on row 0, the t already written
    // there moves down with it and stays red.
    wrap_text("hree six seven\nup");
    EXPECT_EQ(read_screen_row(0, 10), "one two   ");
    EXPECT_EQ(read_screen_row(1, 10), "three six ");
    EXPECT_EQ(read_screen_row(2, 10), "seven     ");
    EXPECT_EQ(term_read_cell(0, 1), (glyph{colour::red, 't'}));

    // Row 3 is the last, so text after this line end is dropped, and so is the next call's. The
    // blank before "up" is the cell that a line end takes on the row it opens.
    wrap_text("\nlost");
    wrap_text("too");
    EXPECT_EQ(read_screen_row(3, 10), " up       ");
}

TEST_F(Term, WordTooLongForARowIsBrokenBehindTheMargin) {
    wrap_text_colored(colour::white, "abcdefghij", {.row = 0, .column = 2, .margin = 2});
    // The last column stays free, so seven letters fit between the margin and column 8.
    EXPECT_EQ(read_screen_row(0, 10), "  abcdefg ");
    EXPECT_EQ(read_screen_row(1, 10), "  hij     ");
}

}  // namespace
}  // namespace duskmoor
