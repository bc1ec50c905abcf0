/*
 * Sends keys, drags, menu choices and close requests to the front end's windows, and checks how
 * the terminals, menus and window records respond. The fixture delivers a message to one window by
 * index, 0 being the main window and the others sub-windows. Dragging and minimising only queue
 * messages, so those tests pump them before they look. Refusals show up as boxes, which are taken
 * and compared in order, and menu states are read afresh after a change to the game's flags.
 */
#include <filesystem>

#include "base/input/read_key.h"
#include "base/program_state.h"
#include "frontend/front_end_fixture.h"
#include "frontend/win/file_menu.h"
#include "frontend/win/front_end.h"
#include "frontend/win/host.h"
#include "frontend/win/program_files.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

constexpr menu_item_state grayed{.enabled = false};
constexpr menu_item_state enabled{.enabled = true};
constexpr menu_item_state ticked{.enabled = true, .ticked = true};

TEST_F(FrontEnd, KeysOfAnyWindowReachTheMainTerminal) {
    start();
    // Another terminal is made current to show that keys still go to the main one, and that
    // handling messages leaves the current terminal as it was.
    const scoped_term drawing_elsewhere(term_table[2]);

    tell(0, key_press{.character = 'a'});
    tell(1, key_press{.key = virtual_key::up, .scan_code = 0x48, .shift = true});
    tell(0, key_press{.key = virtual_key::f1, .scan_code = 0x3B, .control = true, .alt = true});
    // A modifier on its own, without a key or character, must add nothing to the queue.
    tell(0, key_press{.shift = true});
    tell(1, paint_request{{0, 0, 50, 50}});

    EXPECT_EQ(current_term, term_table[2]);
    // A plain character goes in as it is. A special key becomes \037, the letters of its
    // modifiers, x with the scan code in hexadecimal, and a carriage return; shift and scan code
    // 0x48 give Sx48.
    EXPECT_EQ(take_keys(), "a\037Sx48\r\037CAx3B\r");
}

TEST_F(FrontEnd, ResizingChangesTheTerminalWithinItsLimits) {
    start();
    const auto cells_after = [&](int index, pixel_size client) {
        window(index).drag_to(client);
        // The drag takes effect on the terminal only once its messages have been handled.
        screen.pump_all_messages();
        return std::pair(term_table[index]->width, term_table[index]->height);
    };

    // The heights sit on either side of a limit: 392 less 2 is 390, exactly 30 rows of 13, while
    // 391 in the next line falls one pixel short and gives 29.
    EXPECT_EQ(cells_after(0, {809, 392}), std::pair(100, 30));
    EXPECT_EQ(cells_after(0, {2562, 391}), std::pair(255, 29));
    // The main window never gives its terminal less than 80 by 24, whereas a sub-window may shrink
    // to a single cell, as two lines below.
    EXPECT_EQ(cells_after(0, {100, 100}), std::pair(80, 24));
    EXPECT_EQ(cells_after(1, {161, 66}), std::pair(20, 5));
    EXPECT_EQ(cells_after(1, {0, 0}), std::pair(1, 1));
    EXPECT_EQ(current_term, main_term());
}

// A frame of 1 pixel with a title bar of 20 and a bottom edge of 5, and a menu bar of 20; the main window's
// border is 2 pixels, a sub-window's 1, and the cells are 8 by 13.
TEST_F(FrontEnd, WindowsComeUpWhollyOnTheScreen) {
    struct where {
        int columns = 0;
        int rows = 0;
        pixel_point corner;
    };
    struct shape {
        const char* name;
        pixel_rect screen;
        const char* saved;
        where main;
        where sub;
    };
    // Panels take 40 pixels on the left of the usual screen and 30 at its top.
    constexpr pixel_rect usual{40, 30, 1400, 1000};
    // Corners are those of the outer frame. The main window is 80 * 8 + 4 + 2 = 646 wide and 24 *
    // 13 + 4 + 45 = 361 high, so on the usual screen its furthest corner is 1400 - 646 = 754 and
    // 1000 - 361 = 639. A sub-window has a thinner border and no menu bar, 644 by 339, which gives
    // 756 and 661. In the oversized case 169 columns take 1358 of the 1360 pixels, and a further
    // one would not fit. The last case would overflow if a size were simply added to its position.
    const shape shapes[] = {
        {"fits", usual, "PositionX=300\nPositionY=200\n", {80, 24, {300, 200}}, {80, 24, {300, 200}}},
        {"touches every edge",
         {0, 0, 646, 361},
         "PositionX=0\nPositionY=0\n",
         {80, 24, {0, 0}},
         {80, 24, {0, 0}}},
        {"beyond the screen",
         usual,
         "PositionX=2600\nPositionY=1500\n",
         {80, 24, {754, 639}},
         {80, 24, {756, 661}}},
        {"before the screen",
         usual,
         "PositionX=-300\nPositionY=-200\n",
         {80, 24, {40, 30}},
         {80, 24, {40, 30}}},
        {"larger than the screen",
         usual,
         "PositionX=100\nPositionY=50\nNumCols=200\nNumRows=90\nMaximized=1\n",
         {169, 70, {42, 41}},
         {169, 72, {44, 37}}},
        // The game's screen must fit in the main window, which keeps its corner on the screen.
        {"screen smaller than the game's",
         {0, 0, 600, 400},
         "PositionX=300\nPositionY=200\n",
         {80, 24, {0, 39}},
         {74, 24, {4, 61}}},
        {"far beyond",
         usual,
         "PositionX=2147483647\nPositionY=-2147483648\n",
         {80, 24, {754, 30}},
         {80, 24, {756, 30}}},
    };

    for (const shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        // The previous round has to be cleared away first, and the desktop's measures set before
        // the start, which places the windows by them.
        front_end_reset();
        screen.screen_area = shape.screen;
        screen.frame = {.left = 1, .top = 20, .right = 1, .bottom = 5};
        screen.menu_height = 20;
        start(std::string("[Term-0]\n") + shape.saved + "[Term-1]\nVisible=1\n" + shape.saved + "[Term-2]\n" +
              shape.saved);

        // Window 2 is not marked visible in its settings, yet it must be fitted to the screen like
        // window 1.
        for (const int index : {0, 1, 2}) {
            const where& wanted = index == 0 ? shape.main : shape.sub;
            const window_record& record = window_records[index];
            EXPECT_EQ(std::pair(record.columns, record.rows), std::pair(wanted.columns, wanted.rows))
                << index;
            EXPECT_EQ(window(index).placement().position, wanted.corner) << index;
            EXPECT_EQ(term_table[index]->width, wanted.columns) << index;
        }
        EXPECT_EQ(window().canvas().size(), window_compute_size(main_window()));
        EXPECT_EQ(window(1).canvas().size(), window_compute_size(window_records[1]));
    }
}

TEST_F(FrontEnd, SubWindowsFollowTheMainWindow) {
    start();
    choose(menu_id::visibility, 1);
    choose(menu_id::visibility, 2);
    // Closing a sub-window only hides it: its menu entry loses the tick and its font entry is
    // grayed, but it can be shown again.
    tell(2, close_request{});
    EXPECT_EQ(item(menu_id::visibility, 1), ticked);
    EXPECT_EQ(item(menu_id::visibility, 2), enabled);
    EXPECT_EQ(item(menu_id::font, 1), enabled);
    EXPECT_EQ(item(menu_id::font, 2), grayed);

    window().set_minimised(true);
    screen.pump_all_messages();
    EXPECT_FALSE(window(1).visible);
    // The desktop brings the main window back as the active one, and the sub-window leaves it so.
    window().activate();
    window().set_minimised(false);
    screen.pump_all_messages();
    EXPECT_TRUE(window(1).visible);
    // Restoring brings back just the sub-windows that were showing before, not one the player had
    // closed.
    EXPECT_FALSE(window(2).visible);
    EXPECT_EQ(screen.front_to_back.front(), &window());
    EXPECT_EQ(screen.keyboard_holder, &window());

    // The sub-window is put in front first, so that the activation message has something to undo.
    window(1).activate();
    tell(0, activation_change{.active = true});
    EXPECT_EQ(screen.front_to_back.front(), &window());
    EXPECT_EQ(screen.keyboard_holder, &window());

    // The main window cannot be hidden; the choice is answered with a box.
    choose(menu_id::visibility, 0);
    EXPECT_THAT(take_boxes(), ElementsAre("You are not allowed to do that!"));
}

TEST_F(FrontEnd, SubWindowsFollowTheMainWindowWhileABoxOrADialogWaits) {
    start();
    choose(menu_id::visibility, 1);
    // Two ways to keep the program waiting: the font item opens a dialog, and the visibility item,
    // sent to window 0, opens the box that refuses it.
    const std::pair<const char*, int> askers[] = {{"font dialog", to_int(menu_id::font)},
                                                  {"box", to_int(menu_id::visibility)}};
    for (const auto& [name, id] : askers) {
        SCOPED_TRACE(name);
        bool hidden_while_minimised = false;
        bool shown_once_restored = false;
        // The steps run one after another while the question is open. What one step changes is
        // looked at in the next, so that the messages in between have been handled.
        screen.steps_while_asked = {[&] { window().set_minimised(true); },
                                    [&] {
                                        hidden_while_minimised = !window(1).visible;
                                        window().set_minimised(false);
                                    },
                                    [&] { shown_once_restored = window(1).visible; }};
        tell(0, menu_choice{id});
        EXPECT_TRUE(hidden_while_minimised);
        EXPECT_TRUE(shown_once_restored);
        // Hiding with the main window is not the player's choice, so the record must still say
        // visible and the setting survives.
        EXPECT_TRUE(window_records[1].visible);
    }
    EXPECT_THAT(take_boxes(), ElementsAre("You are not allowed to do that!"));
}

TEST_F(FrontEnd, MenuFollowsTheStateOfTheGame) {
    start("[Orvalis]\nSound=1\n");
    EXPECT_EQ(item(menu_id::new_game), enabled);
    EXPECT_EQ(item(menu_id::save_game), grayed);
    EXPECT_EQ(item(menu_id::exit), enabled);
    EXPECT_EQ(item(menu_id::sound), (menu_item_state{.enabled = false, .ticked = true}));

    // Three refusals are set up in turn: the front end is not ready, then a game is in progress
    // for New and for Open.
    frontend_ready = false;
    choose(menu_id::new_game);
    frontend_ready = game_started = character_exists = true;
    choose(menu_id::new_game);
    choose(menu_id::open_game);
    EXPECT_THAT(take_boxes(), ElementsAre("You cannot do that yet...",
                                          "You can't start a new game while you're still playing!",
                                          "You can't open a new game while you're still playing!"));

    // The game is running but not waiting for a command, so saving and leaving are barred.
    for (const menu_id id : {menu_id::open_game, menu_id::save_game, menu_id::exit})
        EXPECT_EQ(item(id), grayed);
    choose(menu_id::save_game);
    choose(menu_id::graphics, 1);
    // The close button obeys the same rule as the exit item, which makes the third identical box.
    tell(0, close_request{});
    EXPECT_EQ(take_boxes(), std::vector<std::string>(3, "You may not do that right now."));

    waiting_for_command = true;
    EXPECT_EQ(item(menu_id::save_game), enabled);
    EXPECT_EQ(item(menu_id::exit), enabled);
    // Mode 0 is still ticked, so the graphics choice refused above had no effect.
    EXPECT_EQ(item(menu_id::graphics, 0), ticked);
    EXPECT_EQ(item(menu_id::graphics, 3), enabled);
}

TEST_F(FrontEnd, FontAndCellSizeAreChangedFromTheMenu) {
    start("[Term-0]\nBizarre=0\n");
    // No file has been chosen yet, so the dialog comes back without an answer and the window's
    // settings stay unchanged.
    choose(menu_id::font);
    EXPECT_EQ(screen.file_questions.at(0).directory, font_dir);
    EXPECT_EQ(screen.file_questions.at(0).file_name, "8X13.FON");
    EXPECT_FALSE(main_window().bizarre);

    // The copy has a space and lower-case letters in its name and lies outside the font directory;
    // a font picked in the dialog may do so, unlike one named in the settings.
    screen.chosen_file = lib.path("16x26 copy.fon");
    std::filesystem::copy(lib.path("xtra/font/16X26.FON"), *screen.chosen_file);
    choose(menu_id::font);
    choose(menu_id::taller_tiles);
    choose(menu_id::narrower_tiles);
    EXPECT_EQ(main_window().loaded_font, "16X26 COPY.FON");
    EXPECT_EQ(item(menu_id::bizarre), ticked);
    // The font's 16 by 26 cell became 15 by 27 through one narrower and one taller step: 1200 + 4
    // by 648 + 4 pixels.
    EXPECT_EQ(window().canvas().size(), (pixel_size{80 * 15 + 4, 24 * 27 + 4}));

    screen.chosen_file = lib.path("file/news.txt");
    choose(menu_id::font);
    // A file that is no font brings back the default font and its 8 by 13 cell, which also undoes
    // the changed cell size.
    EXPECT_EQ(window().canvas().size(), (pixel_size{644, 316}));

    // Twelve presses bring the height from 13 to 1; the other two must not take it to zero or
    // below.
    for (int presses = 0; presses < 14; ++presses) choose(menu_id::shorter_tiles, 1);
    EXPECT_EQ(window_records[1].cell, (pixel_size{8, 1}));
}

TEST_F(FrontEnd, PriorityAndHelp) {
    start();
    choose(menu_id::low_priority);
    EXPECT_TRUE(screen.runs_at_low_priority);
    EXPECT_EQ(item(menu_id::low_priority), ticked);
    choose(menu_id::low_priority);
    EXPECT_FALSE(screen.runs_at_low_priority);

    const std::string help_file = xtra_help_dir + "/orvalis.hlp";
    choose(menu_id::help_contents);
    EXPECT_THAT(screen.documents, ElementsAre(help_file));
    lib.remove("xtra/help/orvalis.hlp");
    choose(menu_id::help_contents);
    // Nor is a pipe in its place, which the viewer would wait on.
    const odd_file_at pipe(odd_file::pipe, help_file);
    choose(menu_id::help_contents);
    const std::string missing[] = {"Cannot find help file: " + help_file,
                                   "Use the online help files instead."};
    // A failed attempt shows two boxes, so two attempts give four, and the list of opened
    // documents still holds only the first success.
    EXPECT_THAT(take_boxes(), ElementsAre(missing[0], missing[1], missing[0], missing[1]));
    EXPECT_THAT(screen.documents, ElementsAre(help_file));
}

}  // namespace
}  // namespace duskmoor
