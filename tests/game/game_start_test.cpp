/*
 * Follows a program from its start to the first command, for a new character and for a savefile.
 * The tests for new characters cover the arrival in town, the keys it waits for and the preference
 * files it loads. The savefile tests quit a game and open its file again, or open a file that
 * cannot be read. Several tests press keys in bounded loops, so a start that gets stuck fails
 * instead of hanging.
 */
#include <gmock/gmock.h>

#include "base/input/keymaps.h"
#include "base/input/keys.h"
#include "base/options.h"
#include "base/savefile_path.h"
#include "game/game_start.h"
#include "support/game_fixture.h"

namespace duskmoor {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST_F(Game, NewCharacterStandsInTheTown) {
    start_as_warrior();
    EXPECT_TRUE(in_town());
    EXPECT_EQ(game_turn, 1);
    EXPECT_THAT(screen_text(), HasSubstr("@"));
    EXPECT_THAT(screen_row(23), HasSubstr("Town"));

    const std::string first_screen = screen_text();
    start_as_warrior();
    EXPECT_EQ(screen_text(), first_screen) << "the same seed and keys give the same game";

    start_as(race_id::vampire, class_id::mage);
    // Vampires begin 50000 turns later than the warrior's turn 1, which is half a day on, at
    // sunset.
    EXPECT_EQ(game_turn, 50001);
}

/// How many keys a new character's arrival takes, from the letter's message to the journey's.
int keys_from_letter_to_journey(game_driver& game, const memory_terminal& screen) {
    constexpr int most_keys = 10;
    game.press(identity_keys({race_id::florentian, class_id::warrior}) + point_buy_keys(class_id::warrior));
    // Creation may show other prompts first; escapes skip them until the letter's message stands
    // in the top row.
    for (int i = 0; i < most_keys && !screen.row(0).starts_with("You have a received a letter."); ++i)
        game.press({&key::escape, 1});
    // The row is looked at before each key, so the result is the number of keys needed, and 0
    // would mean that the journey was announced without waiting.
    for (int keys = 0; keys < most_keys; ++keys) {
        if (screen.row(0).starts_with("You travel to Volterra in Italy.")) return keys;
        game.press(" ");
    }
    // Neither a count nor a wait: the journey's message did not come within ten keys.
    return -1;
}

TEST_F(Game, TheArrivalWaitsForItsKeyWhetherOrNotTheLetterCanBeShown) {
    // Each -more- has to cost a key here, or the count would miss it.
    terminal.dismisses_more = false;
    begin_creation();
    const int with_letter = keys_from_letter_to_journey(game, terminal);
    EXPECT_EQ(with_letter, 2) << "one key for the -more-, one for the letter";

    lib.remove("file/level0.txt");
    begin_creation();
    EXPECT_EQ(keys_from_letter_to_journey(game, terminal), with_letter);
}

TEST_F(Game, PreferencesFollowRaceClassAndRealmsAndTheKeysetCanBeForced) {
    // Each file writes one key fewer than the one before, so every key shows the last file that
    // set it. N is set by all three and ends as "realm", which proves the order race, class,
    // realm.
    lib.write("pref/Gnome.prf", "A:race\nC:0:H\nC:0:J\nC:0:N\nX:rogue_like_commands\n");
    lib.write("pref/Mage.prf", "A:class\nC:0:J\nC:0:N\n");
    lib.write("pref/Death.prf", "A:realm\nC:0:N\n");
    // Both keysets are forced at once, and the check at the end shows that the roguelike one wins.
    force_original = force_roguelike = true;
    start_as(race_id::gnome, class_id::mage, realm_id::chaos, realm_id::death);

    EXPECT_EQ(keymap_action(keyset::standard, 'H'), "race");
    EXPECT_EQ(keymap_action(keyset::standard, 'J'), "class");
    EXPECT_EQ(keymap_action(keyset::standard, 'N'), "realm");
    EXPECT_TRUE(options.rogue_like_commands);
}

TEST_F(Game, SavedGameGoesOnWhereItStopped) {
    start_as(race_id::elf, class_id::mage);
    enter_empty_room();
    place_dummy({2, 2});
    play("44");
    const std::string screen = screen_text();

    press("\030");
    for (int i = 0; i < 5 && !game.has_quit(); ++i) press("\033");
    // A quit without a text is the ordinary one; the panic and broken savefile endings carry a
    // text.
    ASSERT_TRUE(game.has_quit() && !game.quit_text());

    reopen_savefile();
    settle();
    EXPECT_EQ(screen_text(), screen);
}

TEST_F(Game, WhatTheStartUpToldIsReadBeforeASavefileDrawsOverIt) {
    start_as_warrior();
    press("\030");
    for (int i = 0; i < 5 && !game.has_quit(); ++i) press("\033");
    ASSERT_TRUE(game.has_quit() && !game.quit_text());

    // A program started anew with the savefile meets a broken line in the player's preferences.
    lib.write("pref/user.prf", "Z:1\n");
    // Switched off only after the first game has quit, so that the error's -more- stays up for the
    // check.
    terminal.dismisses_more = false;
    // A second driver on the same terminal plays the part of the new program, and the first one
    // remains in its finished state.
    game_driver next_program(terminal);
    next_program.open_savefile(savefile_path, seed);
    EXPECT_THAT(prompts_seen.back(),
                AllOf(StartsWith("Error "), HasSubstr("'user.prf'"), EndsWith("-more-")));

    for (int i = 0; i < 5 && !next_program.awaits_command(); ++i) next_program.press(" ");
    EXPECT_TRUE(next_program.awaits_command());
}

TEST_F(Game, UnreadableSavefileEndsTheProgram) {
    lib.write("save/torn", "this is no savefile at all");
    game.open_savefile(lib.path("save/torn"), seed);
    EXPECT_EQ(game.quit_text(), "broken savefile");
}

}  // namespace
}  // namespace duskmoor
