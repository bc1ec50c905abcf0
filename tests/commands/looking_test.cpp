/*
 * Feeds keys to the look, target, locate and symbol commands and reads back the prompts, messages
 * and screen. The races differ in level, kills and uniqueness so that each order and filter of the
 * symbol list gives a different result.
 */
#include "commands/looking.h"

#include <gmock/gmock.h>

#include "base/options.h"
#include "player/panel.h"
#include "support/dungeon_fixture.h"

namespace duskmoor {
namespace {

using testing::ElementsAre;

class Looking : public Dungeon {
protected:
    Looking() {
        define_seen('a', "ant", "W:5:1:0:1").lore_kills = 9;
        define_seen('b', "Queen", "W:9:1:0:1 \n F:UNIQUE");
        define_seen('c', "grub", "W:2:1:0:1").lore_kills = 1;
        // Left unseen on purpose, so the list leaves it out until debug_know is set.
        define_race('d', "dragon");
    }

    static monster_race& define_seen(char letter, std::string_view name, std::string_view lines) {
        monster_race& race = define_race(letter, name, lines);
        race.lore_sights = 1;
        return race;
    }

    /// The races shown, in order, for the keys given to the symbol query.
    std::vector<std::string> races_browsed(std::string_view keys) {
        prompts_seen.clear();
        type(keys);
        identify_symbol_command();
        // Every key must have been read, so a list that ends too early is noticed.
        EXPECT_EQ(terminal.keys_left(), "");
        std::vector<std::string> names;
        for (const std::string& line : prompts_seen) {
            if (line.ends_with("[(r)ecall, ESC]")) names.push_back(line.substr(0, line.find(" (")));
        }
        return names;
    }
};

TEST_F(Looking, TheOutcomeOfTargetingIsReported) {
    // The first q ends the look, the second aborts the targeting, and o and t set a target from
    // the second look.
    type("qqot");
    look_command();
    target_command();
    look_command();
    EXPECT_THAT(messages(), ElementsAre("Target Aborted.", "Target Selected."));
}

TEST_F(Looking, LocateReachesEveryEdgeAndReturnsToThePlayer) {
    draw_hall(66, 198);
    move_player_to({16, 99});
    ASSERT_EQ(panel_area().top, 5);

    type("83336\x1b");
    int highest_row_seen = panel_row_min;
    // The earlier handler is still called, because it records the prompts checked below.
    terminal.on_wait = [&, record = terminal.on_wait] {
        record();
        highest_row_seen = std::min(highest_row_seen, panel_row_min);
    };
    locate_map_sector_command();
    EXPECT_EQ(highest_row_seen, 0);
    EXPECT_EQ(prompts_seen.front(), "Map sector [0,2], which is your sector.  Direction?");
    EXPECT_EQ(prompts_seen.back(), "Map sector [3,4], which is South East of your sector.  Direction?");
    EXPECT_EQ(panel_area().top, 5);
    EXPECT_EQ(panel_area().left, 66);
}

TEST_F(Looking, SymbolsAreNamed) {
    races_browsed("d");
    EXPECT_EQ(screen_row(0), "d - Dragon.");
    races_browsed("x");
    EXPECT_EQ(screen_row(0), "x - Unknown Symbol.");
    // A race already seen brings a question about recalling it, which n declines.
    races_browsed("an");
    EXPECT_EQ(screen_row(0), "a - Ant.");
}

TEST_F(Looking, SeenRacesAreBrowsedFromTheTopOfTheChosenOrder) {
    // The newest race comes first here: grub, Queen, ant. Stepping back from the grub therefore
    // wraps round to the ant.
    EXPECT_THAT(races_browsed("\x01y-  \x1b"), ElementsAre("The grub", "The ant", "The grub", "Queen"));
    // Without wrapping, stepping past either end closes the list.
    options.expand_list = false;
    EXPECT_THAT(races_browsed("\x01k   "), ElementsAre("The ant", "The grub", "Queen"));
    EXPECT_THAT(races_browsed("\x0ep  "), ElementsAre("The ant", "The grub"));

    const std::string map = screen_text().substr(screen_text().find('\n'));
    EXPECT_THAT(races_browsed("\x15yr-"), ElementsAre("Queen", "Queen"));
    EXPECT_EQ(screen_text(), "Unique monster list." + map);

    options.debug_know = true;
    EXPECT_THAT(races_browsed("\x01y    "), ElementsAre("The dragon", "The grub", "Queen", "The ant"));
}

}  // namespace
}  // namespace duskmoor
