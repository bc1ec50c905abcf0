// The screens, counted files, preference files and help that the game ships.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "base/input/key_notation.h"
#include "base/input/keymaps.h"
#include "base/screens/text_browser.h"
#include "files/pref_file.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

using text_lines = std::vector<std::string>;

text_lines words_of(const std::string& text) {
    std::istringstream stream(text);
    text_lines words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

class ShippedTexts : public Game {
protected:
    std::set<std::string> files_in(const std::string& folder) const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(lib.path(folder)))
            names.insert(entry.path().filename());
        return names;
    }

    text_lines lines_of(const std::string& name) const {
        std::istringstream stream(lib.read(name));
        text_lines lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    /// Whether a picture leaves an area empty for the game to write on.
    bool leaves_free(const std::string& name, position first, position last) const {
        const text_lines rows = lines_of("file/" + name);
        for (int y = first.y; y <= last.y && y < std::ssize(rows); ++y) {
            if (rows[y].find_first_not_of(' ', first.x) <= static_cast<std::size_t>(last.x)) return false;
        }
        return !rows.empty();
    }
};

TEST_F(ShippedTexts, EveryLineIsPrintableEndedAndFitsTheScreen) {
    for (const std::string folder : {"file", "help", "xtra/help"}) {
        for (const std::string& name : files_in(folder)) {
            const std::string path = folder + '/' + name;
            EXPECT_TRUE(lib.read(path).ends_with('\n')) << path;
            for (const std::string& line : lines_of(path))
                EXPECT_THAT(line, testing::MatchesRegex("[ -~]{0,79}")) << path;
        }
    }
}

TEST_F(ShippedTexts, ColourScreensColourEveryCharacter) {
    for (const std::string name : {"news_color", "birth", "birth2", "level0", "level1", "level2"}) {
        const text_lines lines = lines_of("file/" + name + ".txt");
        ASSERT_EQ(lines.size(), 50U) << name;
        EXPECT_EQ(lines[24], "") << name;
        for (int y = 0; y < 24; ++y) {
            EXPECT_EQ(lines[y].size(), lines[y + 25].size()) << name << " row " << y;
            EXPECT_THAT(lines[y + 25], testing::MatchesRegex("[ wsorgbuDWvyRGBU]*")) << name;
        }
    }
}

TEST_F(ShippedTexts, PicturesLeaveRoomForWhatTheGameWrites) {
    const std::tuple<std::string, position, position> areas[] = {
        {"news_color.txt", {5, 61}, {5, 78}}, {"news_color.txt", {23, 0}, {23, 78}},
        {"birth.txt", {5, 0}, {5, 78}},       {"birth.txt", {8, 0}, {21, 78}},
        {"birth2.txt", {5, 0}, {5, 78}},      {"birth2.txt", {8, 0}, {21, 78}},
        {"level0.txt", {0, 0}, {0, 78}},      {"dead.txt", {6, 11}, {17, 41}},
        {"dead.txt", {21, 0}, {23, 78}},      {"winner.txt", {23, 0}, {23, 78}},
    };
    for (const auto& [name, first, last] : areas)
        EXPECT_TRUE(leaves_free(name, first, last)) << name << " row " << first.y;
}

TEST_F(ShippedTexts, CountedFilesHaveTheirCountAndNoLineTwice) {
    std::set<std::string> seen;
    for (const std::string name :
         {"rumors", "a_cursed", "a_low", "a_med", "a_high", "w_cursed", "w_low", "w_med", "w_high"}) {
        const text_lines lines = lines_of("file/" + name + ".txt");
        ASSERT_GT(lines.size(), 1U) << name;
        EXPECT_EQ(lines.front(), std::to_string(lines.size() - 1)) << name;

        // An artefact's name follows that of its kind, and must leave room for the bonuses.
        const char* const form = name == "rumors" ? ".+" : "'.{1,26}'|of .{1,25}";
        for (const std::string& line : std::span(lines).subspan(1)) {
            EXPECT_THAT(line, testing::MatchesRegex(form)) << name;
            EXPECT_TRUE(seen.insert(line).second) << line;
        }
    }
    EXPECT_FALSE(seen.contains("'Vorthane'")) << "a weapon of this name attacks its owner's allies";
}

TEST_F(ShippedTexts, PreferenceFilesLoad) {
    start_as_warrior();
    const std::set<std::string> names = files_in("pref");
    EXPECT_THAT(names, testing::IsSupersetOf({"pref.prf", "pref-win.prf"}));
    for (const std::string& name : names) EXPECT_TRUE(succeeded(load_pref_file(name))) << name;
}

TEST_F(ShippedTexts, EveryLinkOpensItsChapterAndEveryChapterHasALink) {
    start_as_warrior();
    press("??");

    std::set<std::string> reached{default_help_file()};
    for (const std::string& line : lines_of("help/" + default_help_file())) {
        if (!line.starts_with("***** ")) continue;
        const text_lines marker = words_of(line);
        const std::string letter = marker.at(1).substr(1, 1);
        reached.insert(marker.at(2));

        answer('(' + letter + ") ", letter);
        EXPECT_THAT(screen_row(0), testing::HasSubstr("Help file '" + marker.at(2) + "'"));
        press("?");
    }
    EXPECT_EQ(reached, files_in("help"));
    EXPECT_TRUE(reached.contains(std::string(creation_help_file)));
}

/// The tables of the chapter on keys.
class KeyHelp : public ShippedTexts {
protected:
    /// A row of a table of commands begins with the standard key and the roguelike key.
    std::vector<std::pair<char, char>> command_rows() const {
        std::vector<std::pair<char, char>> rows;
        bool in_table = false;
        for (const std::string& line : lines_of("help/keys.txt")) {
            const text_lines words = words_of(line);
            if (line.starts_with("  Std  Rogue")) {
                in_table = true;
            } else if (words.empty()) {
                in_table = false;
            } else if (in_table) {
                rows.emplace_back(key_named(words.at(0)), key_named(words.at(1)));
            }
        }
        return rows;
    }

    static char key_named(const std::string& word) {
        const std::string keys = text_to_keys(word);
        EXPECT_EQ(keys.size(), 1U) << word;
        return keys.at(0);
    }

    static std::string meaning(keyset set, char pressed) {
        return std::string(keymap_action(set, pressed).value_or(std::string_view(&pressed, 1)));
    }

    /// Tries a key past the keymaps, and comes back to the command prompt.
    bool is_command(char command) {
        press(std::string{'\\', command});
        const bool known = screen_row(0) != "Type '?' for help.";
        for (int i = 0; i < 5 && !game.awaits_command() && !game.has_quit(); ++i) press("\033");
        if (game.has_quit()) reopen_savefile();
        settle();
        return known;
    }
};

TEST_F(KeyHelp, ListsExactlyTheCommandsOfTheGame) {
    start_as_warrior();
    enter_empty_room();

    // The keys that do nothing, and those that the key reader takes for itself.
    constexpr std::string_view no_commands = " \r\033`^\035\036\037";

    std::set<std::string> listed;
    for (const auto& row : command_rows()) listed.insert(meaning(keyset::standard, row.first));

    for (char command = 1; command <= '~'; ++command) {
        if (no_commands.find(command) != std::string_view::npos) continue;
        if (command == 'n') play("s");  // Something to repeat.
        const std::string keys(1, command);
        EXPECT_EQ(listed.contains(keys), is_command(command)) << keys_to_text(keys);
    }
}

TEST_F(KeyHelp, AgreesWithBothKeymaps) {
    std::set<char> explained{']'};  // Only the Hall of Records knows this one.
    for (const auto& [standard, roguelike] : command_rows()) {
        EXPECT_EQ(meaning(keyset::roguelike, roguelike), meaning(keyset::standard, standard)) << standard;
        explained.insert(roguelike);
    }

    const std::map<std::string, std::string> digits{
        {"south-west", "1"}, {"south", "2"},      {"south-east", "3"}, {"west", "4"},
        {"east", "6"},       {"north-west", "7"}, {"north", "8"},      {"north-east", "9"},
    };
    for (const std::string& line : lines_of("help/keys.txt")) {
        const text_lines words = words_of(line);
        if (words.empty() || !digits.contains(words[0])) continue;

        const std::string& digit = digits.at(words[0]);
        EXPECT_EQ(meaning(keyset::standard, key_named(words.at(1))), ';' + digit) << line;
        int column = 1;
        for (const char command : std::string_view(";;.+")) {
            const char pressed = key_named(words.at(column++));
            EXPECT_EQ(meaning(keyset::roguelike, pressed), command + digit) << line;
            explained.insert(pressed);
        }
    }

    for (char pressed = 1; pressed <= '~'; ++pressed) {
        if (!keymap_action(keyset::standard, pressed) && !keymap_action(keyset::roguelike, pressed)) continue;
        EXPECT_THAT(explained, testing::Contains(pressed));
    }
}

}  // namespace
}  // namespace duskmoor
