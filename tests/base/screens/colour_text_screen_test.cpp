/*
 * Checks that a screen saved as text can be shown again with its colours, and that the dump viewer
 * copes with a missing, overlong or unwritable dump. A dump holds 24 rows of text, an empty line,
 * and then 24 rows of colour letters. The tests write to the temporary library's "pref" directory
 * and read the result from the fixture's terminal.
 */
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
    // A tile has no text form and comes back as a space, which keeps "end" in column 1. Cells are
    // addressed as x, y here, but the put_text functions take row, column.
    term_store_cell(0, 23, {static_cast<colour>(0x81), '\x82'});
    put_text_colored_at(static_cast<colour>(20), "end", 23, 1);
    save_screen_dump_command();
    EXPECT_THAT(messages(), ElementsAre("Screen dump saved."));
    EXPECT_EQ(lib.read("pref/dump.txt").size(), 48U * 80 + 2);

    term_blank_screen();
    put_text_at("the map", 5, 0);
    ASSERT_TRUE(show_colour_text_screen(pref_dir, "dump.txt"));
    // The shown dump stays up and the screen stays busy until restore_saved_screen brings the map
    // back.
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

TEST_F(ColourTextScreen, DumpViewerTakesItsKeyWhetherOrNotThereIsADump) {
    for (const bool has_dump : {true, false}) {
        SCOPED_TRACE(has_dump);
        std::filesystem::remove(lib.path("pref/dump.txt"));
        if (has_dump) lib.write("pref/dump.txt", "the dump\n");
        // Leaves an older snapshot behind, so that a viewer which restored the screen without
        // first saving the map would bring back the wrong one.
        put_text_at("an older screen", 5, 0);
        term_take_snapshot();
        term_blank_screen();
        put_text_at("the map", 5, 0);

        std::array<std::string, 2> shown_while_waiting;
        terminal.on_wait = [&] { shown_while_waiting = {screen_row(0), screen_row(5)}; };
        type("i");
        show_dump_file_command();
        // The key must be used up without a dump too, or it would reach the game as a command.
        EXPECT_EQ(terminal.keys_left(), "");
        EXPECT_THAT(shown_while_waiting, has_dump ? ElementsAre("the dump", "") : ElementsAre("", "the map"));
        EXPECT_THAT((std::array{screen_row(0), screen_row(5)}), ElementsAre("", "the map"));
        EXPECT_FALSE(screen_busy);
    }
}

TEST_F(ColourTextScreen, DumpLongerThanAnyScreenIsTakenForNone) {
    // Read whole, it would keep the game for minutes; refused, it is as if there were no dump.
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, lib.path("pref/dump.txt"));
        put_text_at("the map", 5, 0);
        const auto show = [this] {
            type("i");
            show_dump_file_command();
            return terminal.keys_left().empty() && screen_row(5) == "the map" && !screen_busy;
        };
        EXPECT_THAT(holds_in_time(show), testing::Optional(true)) << name_of(kind);
    }
}

TEST_F(ColourTextScreen, FullDiskIsNotReportedAsSuccess) {
    // Opening /dev/full succeeds but writing to it fails, so a save that checked just the opening
    // would report success.
    std::filesystem::create_symlink("/dev/full", lib.path("pref/dump.txt"));
    save_screen_dump_command();
    EXPECT_THAT(messages(), ElementsAre("Screen dump failed!"));
}

}  // namespace
}  // namespace duskmoor
