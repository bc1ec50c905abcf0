/*
 * Drives the text browser with typed keys and reads the screen, the messages and the files it
 * leaves. Keys are queued before the browser is called, and each script ends in ESC so that the
 * browser returns. browse_text_file leaves its last page on the screen, where the tests read it,
 * while show_help_file puts back what was there before. The tests for a pipe and for overlong
 * files run under holds_in_time, since a wait there would otherwise hang the run.
 */
#include "base/screens/text_browser.h"

#include "base/game_hooks.h"
#include "base/options.h"
#include "base/terminal/text_output.h"
#include "headless/temporary_lib.h"
#include "support/odd_files.h"
#include "support/terminal_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextBrowser : public Terminal {
protected:
    /// Writes "info/long.txt": the lines "Circle 0" and onwards, under a marker.
    void write_long_file(int lines) {
        std::string text = "***** hidden\n";
        for (int i = 0; i < lines; ++i) text += "Circle " + std::to_string(i) + '\n';
        lib.write("info/long.txt", text);
    }

    void browse_long_file(std::string_view keys) {
        type(std::string(keys) + '\033');
        // False means that the player left with ESC; a file that cannot be opened gives true.
        EXPECT_FALSE(browse_text_file("long.txt"));
    }

    temporary_lib lib;
};

TEST_F(TextBrowser, KeysMoveThroughTheLinesThatAreShown) {
    write_long_file(45);
    const std::pair<std::string_view, int> cases[] = {
        {"", 0},    {"\r", 1},     {" ", 20},    {" -", 10},   {"\r-", 0},
        {"   ", 0}, {"#44\r", 44}, {"#-3\r", 0}, {"/ 3\r", 3}, {"/ 3\r/\r", 30},
    };
    for (const auto& [keys, line] : cases) {
        browse_long_file(keys);
        EXPECT_EQ(screen_row(0),
                  "[Duskmoor 0.8.6, Info file 'long.txt', Line " + std::to_string(line) + "/45]");
        EXPECT_EQ(screen_row(2), "Circle " + std::to_string(line)) << keys;
    }
    EXPECT_EQ(screen_row(3), "Circle 31");
    EXPECT_EQ(screen_row(23), "[Press Return, Space, -, =, /, f, or ESC to exit.]");
}

TEST_F(TextBrowser, SearchHighlightsOrRingsTheBell) {
    options.ring_bell = true;
    write_long_file(20);
    browse_long_file("=c\r");
    // The match ignores case, and each hit is shown as a capital in yellow.
    EXPECT_EQ(screen_row(2), "CirCle 0");
    EXPECT_EQ(terminal.row_colours(2), "ywwywwww");

    browse_long_file("\r/heaven\r");
    EXPECT_EQ(terminal.bells_rung, 1);
    EXPECT_EQ(screen_row(2), "Circle 1");
    EXPECT_EQ(screen_row(23), "[Press ESC to exit.]");
}

TEST_F(TextBrowser, MenuOpensOnlyFilesOfTheHelpAndInfoDirectories) {
    lib.write("help/help-win.txt",
              "Index\n***** [a] long.txt\n***** [b] ../pref/secret.txt\n***** [c] gone.txt\n");
    // The file exists, so entry b is refused for the path in its name and not because it is
    // missing.
    lib.write("pref/secret.txt", "secret\n");
    write_long_file(3);
    put_text_at("the map", 5, 0);

    // 'a' opens long.txt, '?' goes back to the menu, 'h' belongs to no entry, and 'b' and 'c' are
    // refused. After the second 'a' a single ESC leaves both the file and the menu.
    type("a?hbca\033");
    show_help_file();
    EXPECT_THAT(screens_seen[1], HasSubstr("Circle 2"));
    EXPECT_THAT(screens_seen[2], HasSubstr("[Press a letter, or ESC to exit.]"));
    EXPECT_THAT(messages(), ElementsAre("Cannot open '../pref/secret.txt'.", "Cannot open 'gone.txt'."));
    EXPECT_EQ(terminal.keys_left(), "");
    EXPECT_EQ(screen_text(), "\n\n\n\n\nthe map" + std::string(19, '\n'));
}

TEST_F(TextBrowser, CopyAsksBeforeItReplacesAFile) {
    game_hooks.character_name = [] { return "Virgil"; };
    lib.write("pref/list.txt", std::string(90, 'x') + "\nlast");
    lib.write("pref/copy.txt", "precious");

    type("Fcopy.txt\rn\033");
    show_text_file_with_caption(lib.path("pref/list.txt"), "Sinners");
    EXPECT_EQ(lib.read("pref/copy.txt"), "precious");

    type("Fcopy.txt\ry\033");
    show_text_file_with_caption(lib.path("pref/list.txt"), "Sinners");
    // The copy starts with the name and the caption, cuts the line of 90 to 79 characters, and
    // ends the last line although its source did not.
    EXPECT_EQ(lib.read("pref/copy.txt"), "Virgil: Sinners\n\n\n" + std::string(79, 'x') + "\nlast\n");
}

TEST_F(TextBrowser, CopyOntoAPipeAsksAndFailsWithoutAWait) {
    lib.write("pref/list.txt", "line\n");
    // Opening a pipe for writing normally blocks until something reads from it. The pipe also
    // counts as an existing file, so the question must come before the failure.
    const odd_file_at pipe(odd_file::pipe, lib.path("pref/copy.txt"));
    const auto copy = [this] {
        type("Fcopy.txt\ry\033");
        show_text_file_with_caption(lib.path("pref/list.txt"), "Sinners");
        const bool asked = std::ranges::any_of(
            prompts_seen, [](const std::string& row) { return row.starts_with("Replace existing file"); });
        return asked && messages() == std::vector<std::string>{"Failed to open file."};
    };
    EXPECT_THAT(holds_in_time(copy), testing::Optional(true));
}

TEST_F(TextBrowser, HelpFileLongerThanAnyTextIsNotFound) {
    for (const overlong_file kind : overlong_files) {
        const overlong_file_at overlong(kind, lib.path("help/huge.txt"));
        const auto browse = [this] {
            return browse_text_file("huge.txt") &&
                   messages() == std::vector<std::string>{"Cannot open 'huge.txt'."};
        };
        EXPECT_THAT(holds_in_time(browse), testing::Optional(true)) << name_of(kind);
    }
}

}  // namespace
}  // namespace duskmoor
