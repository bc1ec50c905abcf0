/*
 * Looks at the screens that inform the player: level feeling, message recall, character sheet,
 * menus and lists of knowledge. Screens and prompts are recorded as keys are fed in, and the tests
 * compare that text with the game state they set up. Several tests guard what a screen must not
 * do, such as spend a turn, leave traces behind, write outside its directory or reveal an
 * unlearned secret.
 */
#include <gmock/gmock.h>

#include "base/message_log.h"
#include "base/options.h"
#include "base/paths.h"
#include "base/terminal/saved_screen.h"
#include "base/text/format.h"
#include "commands/screens/information.h"
#include "commands/screens/knowledge_menu.h"
#include "data/artefact.h"
#include "files/file_stem.h"
#include "monsters/monster_list.h"
#include "objects/creation.h"
#include "objects/knowledge.h"
#include "objects/recipes.h"
#include "support/dungeon_fixture.h"
#include "support/game_fixture.h"
#include "world/game_state.h"
#include "world/grid.h"
#include "world/level.h"

namespace duskmoor {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(Dungeon, LevelFeelingComesAfter2500Turns) {
    level_feeling = 14;
    level_arrival_turn = 100;
    // 2599 - 100 is 2499 turns on the level, one too few; the increment below reaches 2500
    // exactly.
    game_turn = 2599;
    level_feeling_command(false);
    EXPECT_EQ(last_message(), "You're not sure about this level yet.");

    ++game_turn;
    level_feeling_command(false);
    EXPECT_EQ(last_message(), "What a boring place...");

    current_depth = town_depth;
    level_feeling_command(false);
    EXPECT_EQ(last_message(), "You are in town.");
}

TEST_F(Game, NoteGoesIntoTheLogUnlessItBeginsWithABlank) {
    start_as_warrior();
    // The "%s" must reach the log as typed and not be taken for a format.
    play(":100%s sure\r");
    play(": dropped\r");
    // The note with the leading blank would be the newest message here if it had been logged.
    play("\017");
    EXPECT_EQ(screen_row(0), "> Note: 100%s sure");
}

TEST_F(Terminal, MessageRecallScrollsShiftsAndFinds) {
    options.ring_bell = true;
    for (int number = 1; number <= 25; ++number)
        message_log_add(format_text("Message %d.%40s", number, "end"));
    // Twenty messages fit on the screen. "pp8" goes back 20, rings at the second 'p' for want of
    // older ones, then goes back one more to 21. "++-2664" goes 10 + 10 - 10 - 1, which is 9, and
    // nets one shift of 40 columns. "/ge 7" finds message 7, whose age is 25 - 7 = 18. Lower-case
    // "/message" finds nothing, for the search heeds case.
    struct {
        std::string keys;
        std::string_view ages_and_offset;
        int bells;
    } const cases[] = {
        {"", "(0-19 of 25), Offset 0", 0},           {"2n-4x", "(0-19 of 25), Offset 0", 5},
        {"pp8", "(21-24 of 25), Offset 0", 1},       {"+8n", "(0-19 of 25), Offset 0", 0},
        {"++-2664", "(9-24 of 25), Offset 40", 0},   {"/ge 7\r", "(18-24 of 25), Offset 0", 0},
        {"/message\r", "(0-19 of 25), Offset 0", 1},
    };
    for (const auto& [keys, ages_and_offset, bells] : cases) {
        terminal.bells_rung = 0;
        // Escape ends the recall, so the last prompt recorded shows where the keys led.
        type(keys + "\033");
        message_recall_command();
        EXPECT_THAT(prompts_seen.back(), HasSubstr(ages_and_offset)) << keys;
        EXPECT_EQ(terminal.bells_rung, bells) << keys;
    }

    std::string newest;
    std::string its_colours;
    // The row is captured while the recall waits for a key, before the screen is given back.
    terminal.on_wait = [&] {
        newest = screen_row(21);
        its_colours = terminal.row_colours(21);
    };
    type("6=nd\r\033");
    message_recall_command();
    // "Message 25." has 11 characters and the padded "end" 40. Shifted by 40, the last 11 remain:
    // eight blanks and the word.
    EXPECT_EQ(newest, "        end");
    // The highlighted "nd" turns yellow and the 'e' before it stays white.
    EXPECT_TRUE(its_colours.ends_with("wyy"));
}

TEST_F(Game, CharacterSheetCyclesItsPagesAndDumpsOnlyIntoThePrefDirectory) {
    start_as_warrior();
    press("C");
    const std::string main_page = screen_text();
    press("h");
    const std::string flags_page = screen_text();
    EXPECT_NE(flags_page, main_page);
    press("hh");
    // Escape from the corruptions goes on to the main page and does not leave the sheet, as the
    // next 'h' shows.
    answer("Corruptions", "\033");
    EXPECT_EQ(screen_text(), main_page);
    press("h");
    EXPECT_EQ(screen_text(), flags_page);

    // The name climbs out of the preference directory, so nothing may be written. The default name
    // below is accepted.
    press("f../escaped.txt\r");
    EXPECT_EQ(last_message(), "Character dump failed!");
    EXPECT_FALSE(path_exists(lib.path("escaped.txt")));
    play("f\r\033");
    EXPECT_THAT(lib.read("pref/" + character_file_stem + ".txt"), HasSubstr(character_name));
}

TEST_F(Game, EveryScreenGivesBackTheOneItFoundAndTakesNoTime) {
    start_as_warrior();
    const std::string map = screen_text();
    const int turn = game_turn;
    const std::pair<char, std::string_view> menus[] = {{'~', "1234567"}, {'=', "123456DHAWSC"},
                                                       {'&', "123"},     {'%', "1234678"},
                                                       {'@', "1260"},    {'\020', "=/"}};
    for (const auto& [command, choices] : menus) {
        press({&command, 1});
        const std::string menu = screen_text();
        for (const char choice : choices) {
            press({&choice, 1});
            // Makes sure that the choice opened something, or the return to the menu would be no
            // test.
            EXPECT_NE(screen_text(), menu) << command << choice;
            press("\033");
            EXPECT_EQ(screen_text(), menu) << command << choice;
            // The screen stays claimed until the outer menu is closed as well.
            EXPECT_TRUE(screen_busy);
        }
        play("\033");
        EXPECT_EQ(screen_text(), map) << command;
    }
    EXPECT_EQ(game_turn, turn);
}

TEST(Plurals, FollowTheEndingOfTheName) {
    // The word before " of " takes the plural, so "Bag of coins" changes its head. A name that
    // ends in coins is counted in piles instead.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Wolf", "Wolves"},
        {"Harpy", "Harpies"},
        {"Giant louse", "Giant lice"},
        {"Vortex", "Vortices"},
        {"Leech", "Leeches"},
        {"Incubus", "Incubuses"},
        {"Imp", "Imps"},
        {"Manes", "Manes"},
        {"Abbess of Dis", "Abbesses of Dis"},
        {"Bag of coins", "Bags of coins"},
        {"Cursed coins", "piles of Cursed coins"},
    };
    for (const auto& [one, many] : cases) EXPECT_EQ(pluralise_name(one), many);
}

class Knowledge : public Dungeon {
protected:
    std::string list(char entry) {
        // The first Escape leaves the list and the second the menu.
        type(std::string{entry} + "\033\033");
        knowledge_menu_command();
        // The last screen seen is the menu after the list was closed; the one before it is the
        // list.
        return screens_seen.end()[-2];
    }
};

TEST_F(Knowledge, TellsOfKillsAndUniques) {
    define_race('a', "Wolf").lore_kills = 3;
    define_race('c', "Cursed coins").lore_kills = 1;
    // A unique that can no longer be alive counts as one kill, which makes 3 + 1 + 1 = 5. The
    // unmet unique appears in neither list.
    define_race('m', "Minos", "F:UNIQUE").max_alive = 0;
    define_race('p', "Plutus", "F:UNIQUE").lore_sights = 1;
    define_race('u', "Unmet", "F:UNIQUE");

    const std::string kills = list('4');
    EXPECT_THAT(
        kills,
        HasSubstr("defeated 5 enemies.\n\n     3 Wolves\n     1 pile of Cursed coins\n     Minos\n---"));
    EXPECT_THAT(kills, HasSubstr("Total: 5 creatures killed."));
    EXPECT_THAT(list('2'), HasSubstr("\n     Minos is dead\n     Plutus is alive\n\n"));
}

TEST_F(Knowledge, AlliesBeyondTheAllowanceCostMana) {
    draw_level({"########", "#@aaaaa#", "########"});
    player.player_class = class_id::mage;
    player.level = 30;
    // Three allies exactly fill the allowance of this mage at level 30 and cost nothing.
    for (int i = 0; i < 3; ++i) monster_at('a', i).allegiance = monster_allegiance::ally;
    EXPECT_THAT(list('6'),
                HasSubstr("Total: 3 allies.\n Max without upkeep: 3.\n             Upkeep: 0% mana."));

    player.level = 30;
    // A tamed monster counts too. As the fourth it exceeds the allowance and brings the upkeep.
    monster_at('a', 3).allegiance = monster_allegiance::tamed;
    EXPECT_THAT(list('6'), HasSubstr("Upkeep: 10% mana."));
}

TEST_F(Game, KnowledgeGivesAwayNothingThatIsNotYetLearned) {
    start_as_warrior();
    const auto list = [&](char entry) {
        press({std::string{'~', entry}});
        const std::string text = screen_text();
        play("\033\033");
        return text;
    };
    artefact& record = artefact_table[artefact_id::durendal];
    record.created = 1;
    EXPECT_THAT(list('1'), HasSubstr(record.name()));
    object& sword = equip(*artefact_from_record(artefact_id::durendal));
    // The sword is now at hand but unidentified. Listing the artefact would tell the player what
    // he is holding, so the name is withheld until he knows.
    EXPECT_THAT(list('1'), Not(HasSubstr(record.name())));
    mark_object_identified(sword, auto_destroy::skip);
    EXPECT_THAT(list('1'), HasSubstr(record.name()));

    object flask = make_object(potion::detonation);
    EXPECT_THAT(list('3'), Not(HasSubstr(flask.kind_record().name())));
    mark_kind_aware(flask);
    EXPECT_THAT(list('3'), HasSubstr(flask.kind_record().name()));

    EXPECT_THAT(list('7'), HasSubstr("Line 0/0"));
    // Learning a part of one recipe is enough for it to appear, and the list grows from no line to
    // one.
    std::ranges::find_if(potion_recipes, &potion_recipe::can_be_mixed)->second_known = true;
    EXPECT_THAT(list('7'), HasSubstr("Line 0/1"));
}

}  // namespace
}  // namespace duskmoor
