/*
 * Checks what the front end puts on its canvases: text, cursor, colours and tiles, and the fonts
 * built for it. Tests write cells to the terminal, refresh it, and then look for pure colours on
 * the canvas, so each picture uses colours that nothing else on the screen has. Cells begin 2
 * pixels in from the canvas edge, which all the expected rectangles include. Tile sheets must be
 * written before a mode that needs them is chosen.
 */
#include "base/exits.h"
#include "base/input/read_key.h"
#include "frontend/front_end_fixture.h"
#include "frontend/win/colours.h"
#include "frontend/win/graphics.h"
#include "frontend/win/program_files.h"
#include "world/map_display.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr rgb red = 0xFF0000;
constexpr rgb green = 0x00FF00;
constexpr rgb blue = 0x0000FF;
constexpr rgb orange = 0xFF8000;

// Both bytes of a tile have the high bit set, and the rest counts rows and columns from 0, so 127
// is the highest of either.
constexpr glyph tile(int row, int column) {
    return {static_cast<colour>(0x80 + row), static_cast<char>(0x80 + column)};
}

class Drawing : public FrontEnd {
protected:
    /// Starts on a blank screen, with a font of solid blocks of 8 by 13 pixels.
    void start_blank(std::string_view ini = "") {
        // The font is replaced after the start, as the window must exist first. The assignment
        // yields the window's own font, so the ink put below goes straight into it; only '#' gets
        // any.
        start(ini);
        bitmap_font& font = main_window().font = bitmap_font({8, 13}, 11);
        for (int pixel = 0; pixel < 8 * 13; ++pixel) font.put_ink('#', pixel % 8, pixel / 8);
        term_blank_screen();
        // A visible cursor would add its own pixels to those that the tests measure.
        term_set_cursor_visible(false);
        term_refresh();
    }

    void draw(int x, int y, glyph look, glyph under = {}) {
        term_store_cell(x, y, look, under);
        term_refresh();
    }

    /// A sheet of 16-pixel tiles: blue ground at row 0, column 1, and at row 1, column 0 a figure
    /// whose left half is red.
    void write_sheet(const std::string& storage = "-type TrueColor") {
        // Smoothing is turned off so that edges stay pure red and blue, and extents can be exact.
        // The corners given are inclusive: 16,0 to 31,15 is one whole tile.
        make_picture(
            "-size 32x32 xc:black +antialias -fill blue -draw 'rectangle 16,0 31,15' "
            "-fill red -draw 'rectangle 0,16 7,31' " +
                storage,
            "BMP3", lib.path("xtra/graf/16X16.BMP"));
        // The mask is black where the figure covers the ground and white where the ground shows
        // through.
        make_picture("-size 32x32 xc:white +antialias -fill black -draw 'rectangle 0,16 7,31' -monochrome",
                     "BMP3", lib.path("xtra/graf/mask.bmp"));
    }

    void choose_mode(int mode) {
        // Set before the choice, since choose() delivers the message at once.
        waiting_for_command = true;
        choose(menu_id::graphics, mode);
    }
};

TEST_F(Drawing, CharactersAreCentredAndOnlyChangedCellsAreTouched) {
    start_blank("[Term-0]\nTileWid=10\nTileHgt=16\n");
    // Discards the changes made so far, so that the next call reports the drawn cell alone.
    window().canvas().take_changes();

    draw(3, 2, {colour::light_red, '#'});
    // Cell 3,2 begins at 2 + 3 * 10 = 32 and 2 + 2 * 16 = 34. The block of 8 by 13 leaves 2 and 3
    // pixels over, so it starts one pixel further in each way.
    EXPECT_EQ(extent_of(red), (pixel_rect{33, 35, 41, 48}));
    EXPECT_THAT(window().canvas().take_changes(), ElementsAre(pixel_rect{32, 34, 42, 50}));

    // Spoils the whole canvas and asks for a repaint: no green may survive, not even in the
    // border, and the character must come back from the terminal's contents.
    window().canvas().fill(window().canvas().bounds(), green);
    tell(0, paint_request{window().canvas().bounds()});
    EXPECT_TRUE(extent_of(green).empty());
    EXPECT_EQ(extent_of(red), (pixel_rect{33, 35, 41, 48}));

    term_blank_cells(3, 2, 1);
    term_set_cursor_visible(true);
    term_refresh();
    // The cursor is an outline on the cell's outermost pixels, so the first pixel inside it is
    // black.
    EXPECT_TRUE(extent_of(red).empty());
    EXPECT_EQ(extent_of(0xFFFF00), (pixel_rect{32, 34, 42, 50}));
    EXPECT_EQ(window().canvas().at(33, 35), rgb_black);
}

TEST_F(Drawing, RunsAreDrawnWholeWhenTheFontFits) {
    start_blank("[Term-0]\nBizarre=0\n");
    term_store_run(1, 1, colour::light_green, "# #");
    term_refresh();
    // The run starts at 2 + 8 = 10 and covers three cells of 8 pixels, up to 34. The space between
    // the blocks starts at 18 and must be cleared.
    EXPECT_EQ(extent_of(green), (pixel_rect{10, 15, 34, 28}));
    EXPECT_EQ(window().canvas().at(18, 15), rgb_black);
}

TEST_F(Drawing, EachKindOfDisplayHasItsOwnColours) {
    start_blank();
    constexpr auto own_colour = static_cast<colour>(0x13);
    game_colours[own_colour] = {.display_index = 10, .red = 1, .green = 2, .blue = 3};
    // A changed colour table has no effect until the settings are announced as changed.
    EXPECT_EQ(text_colour(own_colour), rgb_black);
    term_call_control_hook(term_control::settings_changed);
    EXPECT_EQ(text_colour(own_colour), 0x010203U);

    screen.posing_as = display_kind::palette;
    EXPECT_EQ(text_colour(own_colour), orange);
    game_colours[colour::white].red = 0;
    term_call_control_hook(term_control::settings_changed);
    EXPECT_EQ(screen.shown_palette.at(1), 0x00FFFFU);

    // Emptied to see whether the palette is set again: a change that the program caused itself
    // must not lead to another, while a foreign one must.
    screen.shown_palette.clear();
    tell(4, palette_change{.caused_here = true});
    EXPECT_THAT(screen.shown_palette, SizeIs(0));
    tell(4, palette_change{});
    EXPECT_THAT(screen.shown_palette, SizeIs(16));

    screen.posing_as = display_kind::sixteen_colours;
    term_call_control_hook(term_control::settings_changed);
    EXPECT_EQ(text_colour(own_colour), standard_colours[10]);
    EXPECT_EQ(text_colour(colour::red), standard_colours[4]);
}

TEST_F(Drawing, ControlCodes) {
    start();
    // The bell reports 0 and beeps; the sound reports 1 and adds no beep. A negative delay adds
    // nothing to the time slept.
    EXPECT_EQ(term_call_control_hook(term_control::bell), 0);
    EXPECT_EQ(term_call_control_hook(term_control::play_sound, 3), 1);
    term_delay(25);
    term_delay(-5);
    EXPECT_EQ(screen.beeps, 1);
    EXPECT_EQ(screen.time_slept, 25);

    window_records[5].columns = 40;
    term_call_control_hook(term_control::settings_changed);
    EXPECT_EQ(term_table[5]->width, 40);
}

TEST_F(Drawing, MaskedTilesShowTheGroundAtAnyCellSize) {
    write_sheet();
    start_blank("[Term-0]\nTileWid=16\nTileHgt=16\n");
    choose_mode(2);
    EXPECT_EQ(graphics_mode_in_use, 2);
    // A new mode queues the redraw key, Ctrl-R; choosing the mode already in use queues nothing.
    EXPECT_EQ(take_keys(), "\022");
    choose_mode(2);
    EXPECT_EQ(take_keys(), "");

    draw(0, 0, tile(1, 0), tile(0, 1));
    // This tile lies far outside the sheet of 32 by 32 pixels, and must add neither red nor blue.
    draw(1, 0, tile(127, 127), tile(100, 100));
    EXPECT_EQ(extent_of(red), (pixel_rect{2, 2, 10, 18}));
    EXPECT_EQ(extent_of(blue), (pixel_rect{10, 2, 18, 18}));

    // The tile of 16 by 16 is now squeezed to half its width and stretched to twice its height,
    // with the mask following: red ends at 2 + 4 = 6.
    main_window().cell = {8, 32};
    choose(menu_id::bizarre);
    EXPECT_EQ(extent_of(red), (pixel_rect{2, 2, 6, 34}));
    EXPECT_EQ(extent_of(blue), (pixel_rect{6, 2, 10, 34}));
}

TEST_F(Drawing, SmallTilesCoverTheirCell) {
    // The black corner pixel of the red tile would let the blue ground through if black counted as
    // transparent in this mode.
    make_picture(
        "-size 16x8 xc:blue +antialias -fill red -draw 'rectangle 8,0 15,7' -fill black -draw 'point 8,0'",
        "BMP3", lib.path("xtra/graf/8X8.BMP"));
    start_blank();
    choose_mode(1);
    draw(0, 0, tile(0, 1), tile(0, 0));
    EXPECT_EQ(extent_of(red), (pixel_rect{2, 2, 10, 15}));
    EXPECT_TRUE(extent_of(blue).empty());
}

TEST_F(Drawing, ModeThatCannotBeLoadedFallsBackToText) {
    write_sheet();
    lib.remove("xtra/graf/mask.bmp");
    start("[Orvalis]\nGraphics=3\n");
    term_call_control_hook(term_control::settings_changed);
    choose_mode(2);

    // Each failed mode gives two boxes, first the file and then the consequence. The mode from the
    // INI file fails first, then the chosen one for want of its mask.
    EXPECT_THAT(
        take_boxes(),
        ElementsAre("Cannot read bitmap file '32x32.bmp'", "Cannot initialize graphics!",
                    "Cannot read bitmap file '" + graf_dir + "/mask.bmp'", "Cannot initialize graphics!"));
    EXPECT_EQ(graphics_mode_in_use, 0);
    EXPECT_TRUE(item(menu_id::graphics, 0).ticked);
    exit_status_of([] { quit_program(); });
    EXPECT_THAT(ini_text(), HasSubstr("Graphics=0"));
}

TEST_F(Drawing, PaletteDisplayTakesOnlyTilesOfFewColours) {
    screen.posing_as = display_kind::palette;
    write_sheet("-type Palette");
    // A gradient of 256 shades fills a palette by itself and leaves no room for the colours of the
    // text.
    make_picture("-size 1x256 gradient:black-red -depth 8 -type Palette", "BMP3",
                 lib.path("xtra/graf/8X8.BMP"));
    start();

    choose_mode(2);
    EXPECT_THAT(screen.shown_palette, SizeIs(16 + 16));
    // The sheet's 16 colours come first, so the game's own begin at 16. Orange is not in the
    // sheet, which makes it a sure sign of their place.
    EXPECT_EQ(screen.shown_palette.at(16 + 3), orange);

    choose_mode(1);
    EXPECT_THAT(take_boxes(), ElementsAre("Please switch to high- or true-color mode.",
                                          "Cannot activate palette!", "Cannot initialize graphics!"));
    EXPECT_EQ(graphics_mode, 0);
}

TEST_F(Drawing, BuiltFontsHaveTheCharactersOfTheirSources) {
    const auto source = read_bitmap_font(FIXED_FONTS "/10x20-ISO8859-1.pcf.gz");
    const auto plain = read_bitmap_font(lib.path("xtra/font/10X20.FON"));
    const auto doubled = read_bitmap_font(lib.path("xtra/font/20X40.FON"));
    ASSERT_TRUE(source && plain && doubled);

    EXPECT_TRUE(*plain == *source);
    EXPECT_EQ(doubled->cell(), (pixel_size{20, 40}));
    int inked = 0;
    // Every source pixel must become a block of 2 by 2. Pixel 47 is at 7,2 in the large character
    // and comes from 3,1 in the small one. The count of inked pixels rules out two blank
    // characters that merely agree.
    for (int pixel = 0; pixel < 20 * 40; ++pixel) {
        const bool ink = doubled->has_ink('@', pixel % 20, pixel / 20);
        ASSERT_EQ(ink, source->has_ink('@', pixel % 20 / 2, pixel / 40));
        inked += ink;
    }
    EXPECT_GT(inked, 100);
}

}  // namespace
}  // namespace duskmoor
