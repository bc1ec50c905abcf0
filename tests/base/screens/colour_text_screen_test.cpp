#include "base/screens/colour_text_screen.h"

#include <filesystem>

#include "base/lib_paths.h"
#include "base/terminal/saved_screen.h"
#include "base/terminal/text_output.h"
#include "headless/temporary_lib.h"
#include "support/odd_files.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

class ColourTextScreen : public Terminal {
protected:
    temporary_lib lib;
};

TEST_F(ColourTextScreen, DumpComesBackWithItsColoursAndColumns) {
    put_text_colored_at(colour::green, "top", 0, 0);
    term_store_cell(0, 23, {static_cast<colour>(0x81), '\x82'});
    put_text_colored_at(static_cast<colour>(20), "end", 23, 1);
    save_screen_dump_command();
    EXPECT_THAT(messages(), ElementsAre("Screen dump saved."));
    EXPECT_EQ(lib.read("pref/dump.txt").size(), 48U * 80 + 2);

    term_blank_screen();
    put_text_at("the map", 5, 0);
    ASSERT_TRUE(show_colour_text_screen(pref_dir, "dump.txt"));
    EXPECT_TRUE(screen_busy);
    EXPECT_EQ(screen_text(), "top" + std::string(23, '\n') + " end\n");
    EXPECT_EQ(terminal.row_colours(0), "ggg");
    EXPECT_EQ(colour_at(23, 1), colour::red);

    restore_saved_screen();
    EXPECT_FALSE(screen_busy);
    EXPECT_EQ(screen_row(5), "the map");
}

TEST_F(ColourTextScreen, WhatHasNoColourLetterIsWhite) {
    lib.write("pref/dump.txt", "Inferno\nbelow" + std::string(24, '\n') + "r xB");
    show_colour_text_screen(pref_dir, "dump.txt");
    EXPECT_EQ(terminal.row_colours(0), "rwwBwww");
    EXPECT_EQ(terminal.row_colours(1), "wwwww");
}

TEST_F(ColourTextScreen, MissingDumpNeitherWaitsNorTouchesTheScreen) {
    put_text_at("the map", 5, 0);
    show_dump_file_command();
    EXPECT_EQ(screen_row(5), "the map");
    EXPECT_FALSE(screen_busy);

    // Nor is one that is longer than any screen read, as the news at the start would be.
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, lib.path("pref/dump.txt"));
        const auto show = [this] {
            show_dump_file_command();
            return screen_row(5) == "the map" && !screen_busy;
        };
        EXPECT_THAT(holds_in_time(show), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(ColourTextScreen, FullDiskIsNotReportedAsSuccess) {
    std::filesystem::create_symlink("/dev/full", lib.path("pref/dump.txt"));
    save_screen_dump_command();
    EXPECT_THAT(messages(), ElementsAre("Screen dump failed!"));
}

}  // namespace
}  // namespace duskmoor
