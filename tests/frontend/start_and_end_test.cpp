/*
 * Runs the front end from start to exit on a simulated desktop and a temporary lib, and checks the
 * windows it opens, the boxes it shows, its exit status and the ini text it leaves. Most tests
 * write settings or damage a file, call start, look at the window records and then quit, because
 * the settings are compared after the exit. Boxes pile up on the desktop until a test takes them.
 * The last two tests drive the ini file class directly, to check its saving, its size limit and
 * its speed.
 */
#include <filesystem>

#include "base/exits.h"
#include "base/file_bounds.h"
#include "base/program_state.h"
#include "files/character_name.h"
#include "frontend/front_end_fixture.h"
#include "frontend/platform/ini_file.h"
#include "frontend/win/front_end.h"
#include "frontend/win/graphics.h"
#include "frontend/win/program_files.h"
#include "game/game_start.h"
#include "headless/staged_lib.h"
#include "support/odd_files.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST_F(FrontEnd, FirstRunOpensTheMainWindowAndLeavesSettingsBehind) {
    start();

    EXPECT_EQ(screen.front_to_back.front(), &window());
    EXPECT_EQ(window().description.title, "Duskmoor");
    EXPECT_EQ(window().description.class_name, "Duskmoor 0.8.6");
    // 80 columns of 8 and 24 rows of 13 pixels, with 2 pixels of border on either side: 640 + 4 by
    // 312 + 4.
    EXPECT_EQ(window().canvas().size(), (pixel_size{644, 316}));
    EXPECT_EQ(window().minimum_size, (pixel_size{644, 317}));
    EXPECT_EQ(window(1).description.title, "Mirror");
    for (const window_record& record : sub_windows())
        EXPECT_EQ(window(record.index).description.class_name, "OrvList");
    EXPECT_FALSE(window(1).visible);
    EXPECT_EQ(current_term, main_term());

    // Leaving through the menu takes the windows down and writes the settings, so both are checked
    // only after it.
    EXPECT_EQ(exit_status_of([&] { choose(menu_id::exit); }), 0);
    EXPECT_TRUE(screen.front_to_back.empty());
    EXPECT_THAT(ini_text(),
                StartsWith("[Orvalis]\nGraphics=0\nSound=0\n\n[Term-0]\nVisible=1\nFont=8X13.FON\nBizarre=1\n"
                           "TileWid=8\nTileHgt=13\nNumCols=80\nNumRows=24\nPositionX=30\nPositionY=20\n"
                           "Maximized=0\n\n[Term-1]\nVisible=0\n"));
    EXPECT_THAT(ini_text(), HasSubstr("PositionX=180\nPositionY=120\nMaximized=0\n\n[Term-2]"));
}

TEST_F(FrontEnd, SettingsAreReadAndOtherKeysSurvive) {
    // A second screen on the left.
    screen.screen_area = {-1920, 0, 1920, 1080};
    start(
        "; mine\r\n[orvalis]\r\n Fiddle = 1\r\nforce_roguelike=2\r\nDebugName=\r\nGraphics=2\r\n"
        "[Term-0]\r\nVisible=0\r\nMaximized=1\r\nFont=c:\\fonts\\10x20.fon\r\nTileHgt=22\r\nNumCols="
        "60\r\nNumRows=30\r\n"
        "[Term-3]\r\nVisible=1\r\nNumCols=60\r\nNumRows=0\r\nPositionX=-5\r\nColour=red\r\n");

    // Flags are read as numbers: 2 counts as set, and a key that is absent, as for force_original,
    // leaves the flag off.
    EXPECT_TRUE(fiddle_flag);
    EXPECT_TRUE(force_roguelike);
    EXPECT_FALSE(force_original);
    // A key that is present but blank gives an empty name; the next test shows the default that
    // stands when the key is absent.
    EXPECT_EQ(debug_access_name, "");
    EXPECT_EQ(graphics_mode, 2);
    // Visible=0 does not hide the main window, and the exit below writes Visible=1 back.
    EXPECT_TRUE(window().visible);
    EXPECT_TRUE(window().placement().maximized);
    // The 60 columns asked for are raised to the main window's least of 80. The width of 10 comes
    // from the font, the height of 22 from TileHgt.
    EXPECT_EQ(window().canvas().size(), (pixel_size{80 * 10 + 4, 30 * 22 + 4}));
    EXPECT_TRUE(window(3).visible);
    // A sub-window may be narrower, so 60 columns stand, but 0 rows become 1: 480 + 2 by 13 + 2
    // pixels.
    EXPECT_EQ(window(3).canvas().size(), (pixel_size{60 * 8 + 2, 13 + 2}));
    // The negative x is kept because the screen area reaches left to -1920.
    EXPECT_EQ(window(3).placement().position, (pixel_point{-5, 80}));

    exit_status_of([] { quit_program(); });
    // Known keys change in place, while the comment, the spelling of the section name and the
    // spaces around Fiddle stay. Sound was missing and is added at the end of its section. The
    // font is written as a bare upper-case name without its directory.
    EXPECT_THAT(ini_text(),
                StartsWith("; mine\n[orvalis]\n Fiddle = 1\nforce_roguelike=2\nDebugName=\nGraphics=2\n"
                           "Sound=0\n[Term-0]\nVisible=1\nMaximized=1\nFont=10X20.FON\n"));
    EXPECT_THAT(ini_text(), HasSubstr("Colour=red\n"));
}

TEST_F(FrontEnd, DamagedSettingsFallBack) {
    // Three font files are prepared: a good one whose lower-case name is asked for in capitals, a
    // good one outside the font directory, and one cut to 500 bytes.
    std::filesystem::copy(lib.path("xtra/font/9X15.FON"), lib.path("xtra/font/plain.fon"));
    std::filesystem::copy(lib.path("xtra/font/9X15.FON"), lib.path("xtra/9X16.FON"));
    lib.write("xtra/font/7X14.FON", lib.read("xtra/font/7X14.FON").substr(0, 500));
    start(
        "[Orvalis]\nGraphics=257\n\xFF\x01=\n[\n"
        "[Term-0]\nTileWid=0\nTileHgt=-4\nNumCols=320\n"
        "[Term-1]\nFont=PLAIN.FON\n"
        "[Term-2]\nFont=../9X16.FON\nBizarre=0\nTileWid=30\n"
        "[Term-3]\nFont=7X14.FON\n"
        "[Term-4]\nTileWid=99999999999\nTileHgt=many\n");

    // 257 is no known mode and gives 0; keeping just its low byte would have turned it into mode
    // 1.
    EXPECT_EQ(graphics_mode, 0);
    EXPECT_EQ(debug_access_name, "quorly");
    // 320 columns are held at 255, not wrapped to 64 as a byte would be.
    EXPECT_EQ(main_window().columns, 255);
    EXPECT_EQ(window_records[1].cell, (pixel_size{9, 15}));
    // Different damage ends in the same default font and cell: zero or negative sizes in window 0,
    // a path leading out of the font directory in 2, a truncated font in 3, and an overflowing
    // number and a word in 4.
    for (const int index : {0, 2, 3, 4}) {
        EXPECT_EQ(window_records[index].loaded_font, "8X13.FON") << index;
        EXPECT_EQ(window_records[index].cell, (pixel_size{8, 13})) << index;
    }
    // Once the font of window 2 is refused, its Bizarre=0 and TileWid=30 are dropped as well.
    EXPECT_TRUE(window_records[2].bizarre);
    // Bad settings are replaced without telling the player.
    EXPECT_THAT(take_boxes(), ElementsAre());
}

TEST_F(FrontEnd, StockFontStandsInForABrokenDefault) {
    lib.write("xtra/font/8X13.FON", "MZ, and nothing more");
    start();

    EXPECT_EQ(main_window().cell, memory_desktop::stock_font_cell);
    EXPECT_FALSE(extent_of(0xFFFFFF).empty());
    exit_status_of([] { quit_program(); });
    // The settings keep the name of the font asked for, although the stock one was in use, so a
    // repaired file is picked up by a later start.
    EXPECT_THAT(ini_text(), HasSubstr("Font=8X13.FON"));

    // So does a font far longer than any.
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, lib.path("xtra/font/8X13.FON"));
        const auto run = [&] {
            start();
            return main_window().cell == memory_desktop::stock_font_cell;
        };
        // The result is an optional, so a run that gives no answer fails just as one that answers
        // false.
        EXPECT_THAT(holds_in_time(run), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(FrontEnd, MissingFilesAreNamedAndNothingIsWrittenBack) {
    const std::string tree = lib.path("game/lib/");
    const std::pair<const char*, std::string> losses[] = {
        {"xtra/graf", "Cannot find required directory:\n" + tree + "xtra/graf"},
        {"xtra/font/8X13.FON", "Cannot find required file:\n" + tree + "xtra/font/8X13.FON"},
        {"file/news.txt", "Cannot find required file:\n" + tree + "file/news.txt"},
        {"save", "Cannot find required directory:\n" + tree + "save"},
        {"game/lib", "Cannot find required directory:\n" + tree},
    };
    for (const auto& [name, text] : losses) {
        // One thing is missing at a time: it is renamed back before the next round, or the later
        // messages would name the wrong loss.
        lib.rename(name, "away");
        // Other tests, in other processes, read the shipped tree meanwhile.
        EXPECT_TRUE(std::filesystem::exists(staged_lib_path() + "/file/news.txt"));
        EXPECT_EQ(exit_status_of([&] { start(); }), 1);
        EXPECT_THAT(take_boxes(), ElementsAre(text));
        lib.rename("away", name);
    }
    // The failed starts end before the settings are written, so none of them creates an ini file.
    EXPECT_EQ(ini_text(), "");
}

TEST_F(FrontEnd, FailuresOfTheDesktopEndTheStart) {
    // The last two faults concern the palette, so the desktop has to pose as a display that uses
    // one.
    screen.posing_as = display_kind::palette;
    const std::pair<desktop_fault, const char*> faults[] = {
        {desktop_fault::sub_window, "Failed to create sub-window"},
        {desktop_fault::main_window, "Failed to create Duskmoor 0.8.6 window"},
        {desktop_fault::palette_creation, "Cannot create palette!"},
        {desktop_fault::palette_mapping, "Cannot realize palette!"},
    };
    for (const auto& [fault, text] : faults) {
        screen.fault = fault;
        EXPECT_EQ(exit_status_of([&] { start(); }), 1);
        EXPECT_THAT(take_boxes(), ElementsAre(text));
    }

    // An unknown program location and an overlong one both end the start. The boxes of the two
    // starts are taken together afterwards, in the order they appeared.
    screen.location = {.failure = "No such process"};
    EXPECT_EQ(exit_status_of([&] { start(); }), 1);
    screen.location = {.path = "/" + std::string(2000, 'a')};
    EXPECT_EQ(exit_status_of([&] { start(); }), 1);
    EXPECT_THAT(take_boxes(), ElementsAre("No such process", HasSubstr("too long")));
}

TEST_F(FrontEnd, MissingSavefileIsFatalButTheSettingsAreKept) {
    screen.location.path = lib.path("game/duskmoor.exe");
    start();

    // Inside the temporary lib, so that nothing can be left behind where the tests run.
    const std::string missing = lib.path("no such hero");
    EXPECT_EQ(exit_status_of([&] { front_end_run(missing); }), 1);
    // The title is read first, because taking the boxes empties the list.
    EXPECT_EQ(screen.boxes.at(0).title, "Error");
    EXPECT_THAT(take_boxes(), ElementsAre("Cannot find required file:\n" + missing));
    // The start had succeeded, so this exit does write the settings, down to the last window.
    EXPECT_THAT(ini_text(), HasSubstr("[Term-7]"));

    // So is whatever stands in a savefile's place and cannot be read as one.
    for (const odd_file kind : odd_files) {
        const odd_file_at odd(kind, missing);
        const auto run = [&] {
            start();
            // The order of the operands matters: the run must come first, as it puts up the box
            // that the right side takes.
            return exit_status_of([&] { front_end_run(missing); }) == 1 &&
                   take_boxes() == std::vector<std::string>{"Cannot find required file:\n" + missing};
        };
        EXPECT_THAT(holds_in_time(run), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(FrontEnd, IniFileIsReplacedWholeOrNotAtAll) {
    lib.write("game/duskmoor.INI", "[A]\nkey=old\n");
    lib.write("game/duskmoor.INI.new", "left by a crash");
    ini_file ini(lib.path("game/duskmoor.INI"));
    // Sections and keys are matched whatever their case. The key takes the new spelling while the
    // section header keeps its own.
    ini.set("a", "KEY", "new");
    EXPECT_EQ(ini.save(), call_result::ok);
    EXPECT_EQ(ini_text(), "[A]\nKEY=new\n");

    // A directory with something in it now stands where the new file would be written, so the save
    // fails and the old settings must remain.
    std::filesystem::create_directories(lib.path("game/duskmoor.INI.new/in the way"));
    ini.set("a", "key", "lost");
    EXPECT_EQ(ini.save(), call_result::not_done);
    EXPECT_THAT(ini_text(), Not(HasSubstr("lost")));

    // Settings far longer than any are neither read nor replaced.
    std::filesystem::remove_all(lib.path("game/duskmoor.INI.new"));
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, lib.path("game/duskmoor.INI"));
        const auto read = [&] {
            ini_file huge(lib.path("game/duskmoor.INI"));
            huge.set("a", "key", "lost");
            // A value that was set is still given back from memory, but the save refuses to
            // replace the file on disk.
            return huge.text("a", "KEY", "none") == "lost" && huge.save() == call_result::not_done;
        };
        EXPECT_THAT(holds_in_time(read), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(FrontEnd, SettingsAsLongAsTheyMayBeAreReadAndWrittenAtOnce) {
    // Each setting looks through the whole file, and empty lines make the most of them: the start reads
    // a dozen settings of each window, and the end writes as many. The program takes a tenth of the
    // deadline, which leaves room for the checks of this build.
    lib.write("game/duskmoor.INI", std::string(largest_ini_file, '\n'));
    const auto read_and_write = [&] {
        ini_file ini(lib.path("game/duskmoor.INI"));
        for (int window = 0; window < 8; ++window) {
            const std::string section = "Term-" + std::to_string(window);
            for (int key = 0; key < 12; ++key) {
                const std::string name = "Key" + std::to_string(key);
                // The keys are absent at first, so number returns its fallback, the key's index,
                // and Key11 is stored as 12. With 8 sections of 12 keys this makes 96 reads and 96
                // writes.
                ini.set(section, name, ini.number(section, name, key) + 1);
            }
        }
        return ini.save() == call_result::ok;
    };
    EXPECT_THAT(holds_in_time(read_and_write, std::chrono::seconds{2}), testing::Optional(true));
    EXPECT_TRUE(
        ini_text().ends_with("[Term-7]\nKey0=1\nKey1=2\nKey2=3\nKey3=4\nKey4=5\nKey5=6\nKey6=7\nKey7=8\n"
                             "Key8=9\nKey9=10\nKey10=11\nKey11=12\n"));
}

}  // namespace
}  // namespace duskmoor
